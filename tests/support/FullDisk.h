#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// A folder on a small disk of its own (64 KiB), holding an older file and
// filled to the last block, or only partly: a file written into it fails for
// want of space (ENOSPC), as on a real full disk, at once or after what still
// fits. Mounting the disk needs root; where it cannot be mounted, mounted() is
// false and the test skips.
class FullDisk {
public:
    enum Filling { ToTheLastBlock, Partly };

    explicit FullDisk(Filling filling = ToTheLastBlock) {
        if (!m_dir.isValid() || mount("tmpfs", path().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                      "size=64k,mode=0700") != 0) {
            return;
        }
        m_mounted = true;
        QFile older(olderFile());
        if (older.open(QIODevice::WriteOnly)) {
            older.write(olderContents());
            older.close();
        }
        QFile filler(m_dir.filePath("filler"));
        if (filling == ToTheLastBlock && filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    }
    ~FullDisk() {
        if (m_mounted) {
            umount2(path().constData(), MNT_DETACH);
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString olderFile() const { return m_dir.filePath("alt"); }
    static QByteArray olderContents() { return "an older file"; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // What the disk holds besides the filling.
    QStringList entries() const {
        QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeOne("filler");
        return names;
    }

private:
    QByteArray path() const { return QFile::encodeName(m_dir.path()); }

    QTemporaryDir m_dir;
    bool m_mounted = false;
};
