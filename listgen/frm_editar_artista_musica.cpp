#include "listgen/frm_editar_artista_musica.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "listgen/entradas_janela_lista.h"
#include "platform/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"

Tform_artista_musica::Tform_artista_musica(const tabela_traducao& lerid, interacao& ui,
                                           const QString& artista, const QString& musica,
                                           QWidget* pai)
    : dialogo_artista(2, ui, lerid(entrada_ponto_virgula), pai),
      label_01(rotulos.at(0)),
      label_02(rotulos.at(1)),
      nome_artista(caixas.at(0)),
      nome_musica(caixas.at(1)) {
    setObjectName(QStringLiteral("form_artista_musica"));
    nome_artista->setObjectName(QStringLiteral("nome_artista"));
    nome_musica->setObjectName(QStringLiteral("nome_musica"));
    setWindowTitle(lerid(entrada_editar_artista));
    cabecalho->definir(lerid(entrada_editar_artista), lerid(entrada_texto_editar_artista));
    label_01->setText(lerid(entrada_nome_artista));
    label_02->setText(lerid(entrada_nome_musica));
    bt_ok->setText(lerid(entrada_ok));
    bt_cancel->setText(lerid(entrada_cancelar));
    nome_artista->setText(artista);
    nome_musica->setText(musica);
}
