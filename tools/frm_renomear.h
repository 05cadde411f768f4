#pragma once
// The rename window: the current title of a track in an edit box. OK is refused, with the window
// left open and the typed text kept, while the text holds a character that no title may hold or
// names another track's title.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class cabecalho_dialogo;
namespace korvan {
class interacao;
class tabela_traducao;
}  // namespace korvan

class Tform_renomear : public QDialog {
    Q_OBJECT

  public:
    Tform_renomear(const korvan::tabela_traducao& lerid, korvan::interacao& ui,
                   QWidget* pai = nullptr);

    cabecalho_dialogo* titulo_form;
    QLabel* label_01;
    QLineEdit* nome_arquivo;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

    // Asked on OK once the characters pass: false keeps the window open.
    std::function<bool(const QString& titulo)> titulo_aceito;

    void accept() override;

  private:
    const korvan::tabela_traducao& lerid_;
    korvan::interacao& ui_;
};
