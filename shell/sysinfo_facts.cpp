#include "shell/sysinfo_facts.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>
#include <QVersionNumber>
#include <map>

namespace tavo::shell {

namespace {

const QString kNotKnown = QStringLiteral("not known");

// What is known of common file systems: case-sensitive names, and whether names are
// stored as Unicode (UTF-16) on disk.
struct NameRules {
    bool caseSensitive;
    bool unicodeOnDisk;
};

const std::map<QString, NameRules>& knownFileSystems() {
    static const std::map<QString, NameRules> table = {
        {QStringLiteral("ext2"), {true, false}},    {QStringLiteral("ext3"), {true, false}},
        {QStringLiteral("ext4"), {true, false}},    {QStringLiteral("xfs"), {true, false}},
        {QStringLiteral("btrfs"), {true, false}},   {QStringLiteral("zfs"), {true, false}},
        {QStringLiteral("f2fs"), {true, false}},    {QStringLiteral("jfs"), {true, false}},
        {QStringLiteral("tmpfs"), {true, false}},   {QStringLiteral("ramfs"), {true, false}},
        {QStringLiteral("overlay"), {true, false}}, {QStringLiteral("squashfs"), {true, false}},
        {QStringLiteral("nfs"), {true, false}},     {QStringLiteral("nfs4"), {true, false}},
        {QStringLiteral("vfat"), {false, true}},    {QStringLiteral("exfat"), {false, true}},
        {QStringLiteral("ntfs"), {false, true}},    {QStringLiteral("ntfs3"), {false, true}},
        {QStringLiteral("cifs"), {false, true}},    {QStringLiteral("smb3"), {false, true}},
        {QStringLiteral("hfsplus"), {false, true}},
    };
    return table;
}

bool isRemovableDevice(const QString& device) {
    if (!device.startsWith(QStringLiteral("/dev/"))) return false;
    const QString block = QStringLiteral("/sys/class/block/") + QFileInfo(device).fileName();
    const QString canonical = QFileInfo(block).canonicalFilePath();
    for (const QString& dir : {canonical, QFileInfo(canonical).path()}) {
        QFile flag(dir + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
    }
    return false;
}

DriveType driveType(const QStorageInfo& volume) {
    const QString type = QString::fromUtf8(volume.fileSystemType());
    const QString device = QString::fromUtf8(volume.device());
    if (!volume.isValid()) return DriveType::NoRoot;
    if (type == u"tmpfs" || type == u"ramfs") return DriveType::Ram;
    if (type == u"iso9660" || type == u"udf" || device.startsWith(QStringLiteral("/dev/sr")))
        return DriveType::CdRom;
    if (type.startsWith(QStringLiteral("nfs")) || type == u"cifs" || type == u"smb3" ||
        type.startsWith(QStringLiteral("fuse.sshfs")))
        return DriveType::Remote;
    if (isRemovableDevice(device)) return DriveType::Removable;
    if (device.startsWith(QStringLiteral("/dev/"))) return DriveType::Fixed;
    return DriveType::Unknown;
}

QString driveTypeLine(DriveType type) {
    switch (type) {
        case DriveType::NoRoot:
            return QStringLiteral("Drive type does not exist");
        case DriveType::Removable:
            return QStringLiteral("Drive type: Removable drive (floppy)");
        case DriveType::Fixed:
            return QStringLiteral("Drive type: Fixed disk");
        case DriveType::Remote:
            return QStringLiteral("Drive type: Remote or network drive");
        case DriveType::CdRom:
            return QStringLiteral("Drive type: CD-ROM Drive");
        case DriveType::Ram:
            return QStringLiteral("Drive type: RAM Drive");
        case DriveType::Unknown:
            break;
    }
    return QStringLiteral("Unable to determine drive type");
}

std::map<QString, quint64> readMeminfo() {
    std::map<QString, quint64> kilobytes;
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return kilobytes;
    while (!file.atEnd()) {
        const QList<QByteArray> parts = file.readLine().simplified().split(' ');
        if (parts.size() >= 2)
            kilobytes[QString::fromLatin1(parts[0]).chopped(1)] = parts[1].toULongLong();
    }
    return kilobytes;
}

void fillMemory(SystemFacts& facts) {
    const auto meminfo = readMeminfo();
    const auto total = meminfo.find(QStringLiteral("MemTotal"));
    const auto available = meminfo.find(QStringLiteral("MemAvailable"));
    if (total != meminfo.end() && available != meminfo.end() && total->second > 0) {
        facts.totalPhysical = total->second * 1024;
        facts.freePhysical = available->second * 1024;
    } else if (struct sysinfo info{}; sysinfo(&info) == 0 && info.totalram > 0) {
        facts.totalPhysical = quint64(info.totalram) * info.mem_unit;
        facts.freePhysical = quint64(info.freeram) * info.mem_unit;
    }
    if (facts.totalPhysical && facts.freePhysical) {
        const quint64 used =
            *facts.totalPhysical - std::min(*facts.freePhysical, *facts.totalPhysical);
        facts.memoryLoadPercent =
            int((used * 100 + *facts.totalPhysical / 2) / *facts.totalPhysical);
    }
}

QString bytes(const std::optional<quint64>& value) {
    return value ? QString::number(*value) + QStringLiteral(" Bytes") : kNotKnown;
}

QString megabytes(qint64 value, QChar separator) {
    return QString::number(double(value) / 1e6, 'f', 2).replace(QLatin1Char('.'), separator) +
           QStringLiteral(" MB");
}

}  // namespace

VolumeFacts volumeFacts(const QStorageInfo& volume) {
    VolumeFacts facts;
    facts.name = volume.name();
    facts.fileSystemType = QString::fromUtf8(volume.fileSystemType());
    facts.type = driveType(volume);
    const auto known = knownFileSystems().find(facts.fileSystemType);
    if (known != knownFileSystems().end()) {
        facts.caseSensitive = known->second.caseSensitive;
        facts.preservesCase = true;
        facts.unicodeNames = known->second.unicodeOnDisk;
    }
    const long nameMax = pathconf(QFile::encodeName(volume.rootPath()).constData(), _PC_NAME_MAX);
    if (nameMax > 0) facts.nameMax = nameMax;
    facts.bytesTotal = volume.bytesTotal();
    facts.bytesAvailable = volume.bytesAvailable();
    return facts;
}

SystemFacts systemFacts(const QString& programFolder, QSize screen) {
    SystemFacts facts;
    fillMemory(facts);
    facts.homeFolder = QDir::homePath();
    facts.tempFolder = QDir::tempPath();
    facts.programFolder = programFolder;
    facts.screen = screen;
    facts.osName = QSysInfo::prettyProductName();
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    facts.version = QStringLiteral("%1.%2").arg(kernel.majorVersion()).arg(kernel.minorVersion());
    if (struct utsname names{}; uname(&names) == 0)
        facts.build = QString::fromLocal8Bit(names.version);
    return facts;
}

QStringList sysInfoLines(const VolumeFacts& v, const SystemFacts& s, QChar separator) {
    QStringList lines{QStringLiteral("DRIVE INFORMATION")};
    if (!v.caseSensitive) lines << QStringLiteral("...case sensitivity of file names: not known");
    if (v.caseSensitive.value_or(false))
        lines << QStringLiteral("...supports case sensitive file names");
    if (v.preservesCase)
        lines << QStringLiteral("...preserves the case of filenames when it places a name on disk");
    if (v.unicodeNames)
        lines << QStringLiteral("...supports unicode in filenames as they appear on disk");
    if (v.nameMax.value_or(0) >= 9) lines << QStringLiteral("...supports long file names");
    lines << QStringLiteral("Volumen name: ") + v.name
          << QStringLiteral("Address of name of file system: ") + v.fileSystemType
          << driveTypeLine(v.type)
          << QStringLiteral("Total memory: ") + megabytes(v.bytesTotal, separator)
          << QStringLiteral("Free memory: ") + megabytes(v.bytesAvailable, separator)
          << QStringLiteral("*******") << QStringLiteral("SYSTEM INFORMATION")
          << QStringLiteral("Percent of memory in use: ") +
                 (s.memoryLoadPercent ? QString::number(*s.memoryLoadPercent) + QLatin1Char('%')
                                      : kNotKnown)
          << QStringLiteral("Free physical memory: ") + bytes(s.freePhysical)
          << QStringLiteral("Total user bytes of address space: ") + bytes(s.totalAddressSpace)
          << QStringLiteral("Free user bytes: ") + bytes(s.freeAddressSpace)
          << QStringLiteral("Physical memory (RAM): ") + bytes(s.totalPhysical)
          << QStringLiteral("Home directory: ") + s.homeFolder
          << QStringLiteral("Temporary directory: ") + s.tempFolder
          << QStringLiteral("Program directory: ") + s.programFolder
          << QStringLiteral("Graphic solution: %1x%2").arg(s.screen.width()).arg(s.screen.height())
          << QStringLiteral("Operating system: ") + s.osName
          << QStringLiteral("Version: ") + s.version << QStringLiteral("Build number: ") + s.build;
    return lines;
}

}  // namespace tavo::shell
