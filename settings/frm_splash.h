#pragma once
// The splash window shown while the program starts: borderless, white, centred on the screen,
// with the program's picture and the version and loading lines over it.

#include <QPixmap>
#include <QWidget>

class Tform_splash : public QWidget {
    Q_OBJECT

  public:
    // "versao" is the version line already formatted; "loading" is shown right-aligned.
    Tform_splash(const QString& versao, const QString& loading, QWidget* pai = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QPixmap imagem_;
};
