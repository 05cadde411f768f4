#include "listgen/frm_autor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "listgen/entradas_janela_lista.h"
#include "platform/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"

Tform_autor::Tform_autor(const tabela_traducao& lerid, interacao& ui, QWidget* pai)
    : dialogo_artista(1, ui, lerid(entrada_ponto_virgula), pai),
      label_01(rotulos.at(0)),
      nome_artista(caixas.at(0)) {
    setObjectName(QStringLiteral("form_autor"));
    nome_artista->setObjectName(QStringLiteral("nome_artista"));
    setWindowTitle(lerid(entrada_inserir_artista));
    cabecalho->definir(lerid(entrada_inserir_artista), lerid(entrada_texto_inserir_artista));
    label_01->setText(lerid(entrada_nome_artista));
    bt_ok->setText(lerid(entrada_ok));
    bt_cancel->setText(lerid(entrada_cancelar));
}
