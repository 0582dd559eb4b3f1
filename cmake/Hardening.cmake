# Debian's hardening for the program as it ships. Not under the sanitizers: fortified glibc calls
# would slip past their checks. Fortification needs the optimizer, which a Debug build lacks.
if(NOT ORBISKOP_SANITIZE)
    add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro,-z,now)
endif()
