#include "settings/frm_idiomas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/interacao.h"
#include "platform/leitura_segura.h"
#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"

using namespace korvan;

namespace {

constexpr int tamanho_bandeira = 16;

// A flag image at 16 pixels; a null pixmap when the file is not an image that can be read. The
// bytes are read first with the same care as a language file, so that a FIFO put in the place of
// "none.png" cannot block the window.
QPixmap carregar_bandeira(const QString& caminho) {
    const std::optional<QByteArray> bytes =
        ler_arquivo_regular(caminho, limite_arquivo_configuracao);
    const QImage imagem = bytes ? QImage::fromData(*bytes) : QImage();
    if (imagem.isNull()) return {};
    return QPixmap::fromImage(imagem.scaled(tamanho_bandeira, tamanho_bandeira, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
}

}  // namespace

Tform_idiomas::Tform_idiomas(const tabela_traducao& lerid, interacao& ui, QWidget* pai)
    : QDialog(pai),
      titulo_form(new cabecalho_dialogo(this)),
      label_01(new QLabel(this)),
      idioma_escolhido(new QComboBox(this)),
      info_tradutor(new QLabel(this)),
      bt_ok(new QPushButton(this)),
      bt_cancel(new QPushButton(this)),
      lerid_(lerid),
      ui_(ui) {
    setObjectName(QStringLiteral("form_idiomas"));
    setWindowTitle(lerid(entrada::acao_definir_idioma));
    titulo_form->definir(lerid(entrada::acao_definir_idioma), lerid(entrada::idiomas_subtitulo));
    // The label has an entry of its own: a43 is the find window's label.
    label_01->setText(lerid(entrada::idiomas_rotulo));
    label_01->setBuddy(idioma_escolhido);
    bt_ok->setText(lerid(entrada::botao_ok));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    bt_ok->setDefault(true);
    idioma_escolhido->setIconSize(QSize(tamanho_bandeira, tamanho_bandeira));
    idioma_escolhido->setMinimumWidth(220);
    info_tradutor->setTextFormat(Qt::RichText);
    info_tradutor->setTextInteractionFlags(Qt::TextBrowserInteraction);
    info_tradutor->setOpenExternalLinks(false);
    info_tradutor->setWordWrap(true);

    auto* escolha = new QHBoxLayout;
    escolha->addWidget(label_01);
    escolha->addWidget(idioma_escolhido, 1);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 14, 16, 6);
    corpo->addLayout(escolha);
    corpo->addWidget(info_tradutor);

    auto* botoes = linha_de_botoes(bt_ok, bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo_form);
    layout->addLayout(corpo);
    layout->addLayout(botoes);
    setMinimumWidth(400);

    connect(idioma_escolhido, &QComboBox::currentIndexChanged, this,
            &Tform_idiomas::idioma_escolhidoChange);
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tform_idiomas::listar_idiomas(const QString& pasta, const QString& arquivo_config) {
    pasta_ = pasta;
    lista_ = korvan::listar_idiomas(pasta, arquivo_config);
    QStringList problemas = lista_.ilegiveis;
    QList<QIcon> bandeiras;
    for (const QString& caminho : lista_.bandeiras) {
        const QPixmap imagem = carregar_bandeira(caminho);
        // A missing "none.png" is named; a flag that does not load leaves its language without
        // one, as a missing flag does.
        if (imagem.isNull() && bandeiras.isEmpty()) problemas.append(caminho);
        bandeiras.append(imagem.isNull() ? QIcon() : QIcon(imagem));
    }
    const QSignalBlocker bloqueio(idioma_escolhido);
    idioma_escolhido->clear();
    for (const idioma_listado& idioma : lista_.idiomas)
        idioma_escolhido->addItem(bandeiras.value(idioma.imagem), idioma.nome);
    idioma_escolhido->setCurrentIndex(-1);
    if (!problemas.isEmpty())
        ui_.mensagem(lerid_.formatar_ou_juntar(entrada::idiomas_ilegiveis,
                                               {problemas.join(QStringLiteral("\n"))}),
                     icone_mensagem::aviso, botao_ok);
    if (!lista_.configuracao_gravada)
        ui_.mensagem(lista_.erro_configuracao, icone_mensagem::aviso, botao_ok);
}

void Tform_idiomas::selecionar_idioma(const QString& nome_definido) {
    const QSignalBlocker bloqueio(idioma_escolhido);
    idioma_escolhido->setCurrentIndex(indice_idioma(lista_, nome_definido));
}

QString Tform_idiomas::idioma_selecionado() const {
    const int i = idioma_escolhido->currentIndex();
    return i >= 0 && i < lista_.idiomas.size() ? lista_.idiomas[i].nome : QString();
}

void Tform_idiomas::idioma_escolhidoChange() {
    const QString nome = idioma_selecionado();
    if (nome.isEmpty()) {
        info_tradutor->clear();
        return;
    }
    const tradutor_idioma tradutor = ler_tradutor(pasta_, lista_.arquivo_de(nome));
    // The names come from a file anyone can edit: shown as text inside the entry's markup.
    info_tradutor->setText(lerid_.formatar_ou_juntar(
        entrada::idiomas_autor, {tradutor.autor.toHtmlEscaped(), tradutor.email.toHtmlEscaped()}));
}
