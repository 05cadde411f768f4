#pragma once
// The rename window: the current title of a track in an edit box. OK is refused, with the window
// left open, while the text holds a character that no title may hold.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class cabecalho_dialogo;
class interacao;
class tabela_traducao;

class Tform_renomear : public QDialog {
    Q_OBJECT

  public:
    Tform_renomear(const tabela_traducao& lerid, interacao& ui, QWidget* pai = nullptr);

    cabecalho_dialogo* titulo_form;
    QLabel* label_01;
    QLineEdit* nome_arquivo;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

    void accept() override;

  private:
    const tabela_traducao& lerid_;
    interacao& ui_;
};
