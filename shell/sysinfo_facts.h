#pragma once
// Facts about the computer for the system information window, and the lines it shows.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

class QStorageInfo;

namespace tavo::shell {

enum class DriveType { Unknown, NoRoot, Removable, Fixed, Remote, CdRom, Ram };

// std::nullopt wherever this system offers no equivalent figure.
struct VolumeFacts {
    QString name;
    QString fileSystemType;
    DriveType type = DriveType::Unknown;
    std::optional<bool> caseSensitive;
    bool preservesCase = false;
    bool unicodeNames = false;
    std::optional<long> nameMax;
    qint64 bytesTotal = 0;
    qint64 bytesAvailable = 0;
};

struct SystemFacts {
    std::optional<int> memoryLoadPercent;
    std::optional<quint64> freePhysical;
    std::optional<quint64> totalAddressSpace;
    std::optional<quint64> freeAddressSpace;
    std::optional<quint64> totalPhysical;
    QString homeFolder;
    QString tempFolder;
    QString programFolder;
    QSize screen;
    QString osName;
    QString version;
    QString build;
};

VolumeFacts volumeFacts(const QStorageInfo& volume);
SystemFacts systemFacts(const QString& programFolder, QSize screen);

// The lines of the window's text box, in its order; numbers with the given separator.
QStringList sysInfoLines(const VolumeFacts& volume, const SystemFacts& system,
                         QChar decimalSeparator);

}  // namespace tavo::shell
