#pragma once
// Points the settings, state and documents folders at temporary folders for the lifetime of a test,
// so nothing touches the user's real settings. On Windows only the settings (%APPDATA%) and state
// (%LOCALAPPDATA%) folders can be moved so; the documents folder stays the user's.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ambiente_teste {
  public:
    ambiente_teste();
    ~ambiente_teste();
    ambiente_teste(const ambiente_teste&) = delete;
    ambiente_teste& operator=(const ambiente_teste&) = delete;

    // The temporary folder that stands for the home folder.
    QString raiz() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray config_antes_;
    QByteArray estado_antes_;
    QByteArray home_antes_;
    QByteArray appdata_antes_;
    QByteArray localappdata_antes_;
};
