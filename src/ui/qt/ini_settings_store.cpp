/*
 * Keeps settings in an INI file through QSettings, laid out as keys holding named values: a key
 * path becomes a slash-separated group, and openKey picks the group that later reads and writes
 * use until closeKey. Writability is judged once, at construction, and each write is checked
 * against it. Strings pass through toGbk and fromGbk on their way in and out.
 */
#include "ui/qt/ini_settings_store.h"

#include <QFileInfo>

#include "ui/gbk.h"

namespace quorvin::ui::qt {

namespace {

// Backslashes become slashes and leading slashes go, so "\a\b" becomes the group "a/b".
QString groupOf(const std::string& keyPath) {
    QString group = QString::fromStdString(keyPath);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.startsWith(QLatin1Char('/')))
        group.remove(0, 1);
    return group;
}

}  // namespace

IniSettingsStore::IniSettingsStore(const std::filesystem::path& iniFile) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Looked at before QSettings opens it: opening a FIFO would wait for a writer forever.
    const fs::file_type type = fs::status(iniFile, error).type();
    // Any other type, a folder or a device say, leaves settings_ null, so reads answer nothing and
    // write, guarded by writable_, never touches it.
    if (type != fs::file_type::regular && type != fs::file_type::not_found) {
        writable_ = false;
        return;
    }
    // The first run of an installed program: the learner's configuration folder may not
    // exist yet, and start-up writes the defaults at once.
    if (type == fs::file_type::not_found) fs::create_directories(iniFile.parent_path(), error);
    const QString path = QString::fromStdString(iniFile.string());
    const QFileInfo info(path);
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // A file not there yet is judged by its folder, as it is only written at the first sync.
    if (info.exists())
        writable_ =
            info.isReadable() && info.isWritable() && settings_->status() == QSettings::NoError;
    else
        writable_ = QFileInfo(info.absolutePath()).isWritable();
}

bool IniSettingsStore::keyExists(const std::string& keyPath) {
    if (!settings_) return false;
    // The trailing slash keeps "a" from matching a sibling group "ab"; a group counts as existing
    // only while some value lies under it.
    const QString prefix = groupOf(keyPath) + QLatin1Char('/');
    for (const QString& key : settings_->allKeys())
        if (key.startsWith(prefix)) return true;
    return false;
}

// An INI file has no empty groups: a key comes into being with its first value.
bool IniSettingsStore::createKey(const std::string&) {
    return writable_;
}

bool IniSettingsStore::openKey(const std::string& keyPath, bool createIfAbsent) {
    // Creating needs no check, since a group appears with its first value.
    if (!createIfAbsent && !keyExists(keyPath)) return false;
    openKey_ = groupOf(keyPath);
    return true;
}

void IniSettingsStore::closeKey() {
    openKey_.clear();
}

QString IniSettingsStore::valueKey(const std::string& name) const {
    // With no key open, names are top-level values; with "a/b" open, "n" becomes "a/b/n".
    return openKey_.isEmpty() ? QString::fromStdString(name)
                              : openKey_ + QLatin1Char('/') + QString::fromStdString(name);
}

bool IniSettingsStore::valueExists(const std::string& name) {
    return settings_ && settings_->contains(valueKey(name));
}

std::optional<int> IniSettingsStore::readInteger(const std::string& name) {
    if (!settings_) return std::nullopt;
    const QVariant value = settings_->value(valueKey(name));
    bool ok = false;
    // Text is trimmed before parsing, so " 42 " reads as 42; no value or anything not a whole
    // number gives nullopt.
    const int number = value.toString().trimmed().toInt(&ok);
    if (!value.isValid() || !ok) return std::nullopt;
    return number;
}

std::optional<std::string> IniSettingsStore::readString(const std::string& name, bool* whole) {
    if (!settings_) return std::nullopt;
    const QVariant value = settings_->value(valueKey(name));
    if (!value.isValid()) return std::nullopt;
    return toGbk(value.toString().toStdString(), whole);
}

bool IniSettingsStore::write(const std::string& name, const QVariant& value) {
    if (!writable_) return false;
    settings_->setValue(valueKey(name), value);
    // Synced at once, so the status read next reports this write's own failure.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool IniSettingsStore::writeInteger(const std::string& name, int value) {
    return write(name, value);
}

bool IniSettingsStore::writeString(const std::string& name, const std::string& gbk) {
    return write(name, QString::fromStdString(fromGbk(gbk)));
}

}  // namespace quorvin::ui::qt
