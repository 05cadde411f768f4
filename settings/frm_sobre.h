#pragma once
// The about window: borderless and white, centred on its parent, with the logo and the program's
// version, release date and web site. A click anywhere in it closes it (a click on the link opens
// the site instead), and so do Esc and Enter.

#include <QDialog>

#include "settings/idioma.h"

class QFrame;
class QLabel;

class Tform_sobre : public QDialog {
    Q_OBJECT

  public:
    // Raises erro_korvan when the entries of the about text do not take their values.
    Tform_sobre(const korvan::tabela_traducao& lerid, QWidget* pai);

    QFrame* painel_sobre;
    QLabel* imagem_about;
    QLabel* versao_info;

    void painel_sobreClick();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    QString link_sob_cursor_;
};
