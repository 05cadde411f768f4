#pragma once
// The language window: every language installed in the languages folder with its flag, who
// translated the one selected, and OK to make it the program's language.

#include <QDialog>

#include "settings/idiomas_instalados.h"

class QComboBox;
class QLabel;
class QPushButton;
class cabecalho_dialogo;
namespace korvan {
class interacao;
class tabela_traducao;
}  // namespace korvan

class Tform_idiomas : public QDialog {
    Q_OBJECT

  public:
    Tform_idiomas(const korvan::tabela_traducao& lerid, korvan::interacao& ui,
                  QWidget* pai = nullptr);

    // Fills the choice from the folder and rebuilds the settings section "idiomas". Files and
    // images that cannot be read are named in one message; the window opens all the same.
    void listar_idiomas(const QString& pasta = korvan::pasta_idiomas(),
                        const QString& arquivo_config = korvan::arquivo_configuracao());
    // Selects the first language whose name matches the remembered one (accents folded), or
    // none.
    void selecionar_idioma(const QString& nome_definido);
    // The display name selected; empty when none is.
    QString idioma_selecionado() const;

    void idioma_escolhidoChange();

    cabecalho_dialogo* titulo_form;
    QLabel* label_01;
    QComboBox* idioma_escolhido;
    QLabel* info_tradutor;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

  private:
    const korvan::tabela_traducao& lerid_;
    korvan::interacao& ui_;
    QString pasta_;
    korvan::lista_idiomas lista_;
};
