/*
 * Moves the settings, state, home and documents variables to folders inside a temporary folder for
 * as long as the object lives. The constructor saves the previous values and the destructor puts
 * them back.
 */
#include "ambiente_teste.h"

#include <QDir>
#include <QStandardPaths>

// The old values are read in the initializer list, before the body overwrites them; dir_ is
// declared first, so its path already exists here.
ambiente_teste::ambiente_teste()
    : config_antes_(qgetenv("XDG_CONFIG_HOME")),
      estado_antes_(qgetenv("XDG_STATE_HOME")),
      home_antes_(qgetenv("HOME")),
      appdata_antes_(qgetenv("APPDATA")),
      localappdata_antes_(qgetenv("LOCALAPPDATA")) {
    // Only config and Documents are created; the state folder is left to whatever writes there.
    QDir(dir_.path()).mkpath(QStringLiteral("config"));
    QDir(dir_.path()).mkpath(QStringLiteral("Documents"));
    qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_STATE_HOME", (dir_.path() + QStringLiteral("/state")).toUtf8());
    // The Windows variables take native separators and the local 8-bit encoding.
    qputenv("APPDATA",
            QDir::toNativeSeparators(dir_.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("LOCALAPPDATA",
            QDir::toNativeSeparators(dir_.path() + QStringLiteral("/state")).toLocal8Bit());
    // Without a user-dirs file the documents folder is $HOME/Documents.
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (dir_.path() + QStringLiteral("/Documents")).toUtf8());
}

ambiente_teste::~ambiente_teste() {
    qputenv("XDG_CONFIG_HOME", config_antes_);
    // An empty earlier value is removed rather than set to an empty string.
    if (estado_antes_.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", estado_antes_);
    qputenv("HOME", home_antes_);
    qputenv("APPDATA", appdata_antes_);
    qputenv("LOCALAPPDATA", localappdata_antes_);
    // Its earlier value was never saved, so it is always removed.
    qunsetenv("XDG_DOCUMENTS_DIR");
}
