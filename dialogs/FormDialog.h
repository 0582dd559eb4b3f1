#pragma once

class QDialog;
class QFormLayout;

// The additions' dialogs end alike: their form, then "OK" (the default) and
// "Abbrechen", at the size the form needs as its rows show and hide.
void finishFormDialog(QDialog& dialog, QFormLayout* form);
