/*
 * Implements the interaction interface with Qt widgets: message boxes built by
 * montar_caixa_mensagem, open and save dialogs that start from a folder that exists, status-bar
 * notices and a nested waiting window. The waiting window is held through a QPointer and a depth
 * counter. While it is shown, janela_dona makes it the parent of every box and dialog. Flags in
 * botoes pick QMessageBox buttons through botoes_qt, answers map back through resposta_de, and
 * processar_eventos throttles event processing for loops that call it often.
 */
#include "widgets/ui_interacao_qt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QUrl>
#include <utility>

#include "widgets/frm_loading.h"

using namespace korvan;

namespace {

// Often enough to keep the windows painted (well under the 50 ms the animation needs), rarely
// enough that a loop calling once per row pays next to nothing.
constexpr qint64 intervalo_eventos_ms = 30;

// aviso and exclamacao share the warning icon; a value outside the enumerators gets no icon.
QMessageBox::Icon icone_qt(icone_mensagem icone) {
    switch (icone) {
        case icone_mensagem::aviso:
        case icone_mensagem::exclamacao:
            return QMessageBox::Warning;
        case icone_mensagem::pergunta:
            return QMessageBox::Question;
        case icone_mensagem::erro:
            return QMessageBox::Critical;
        case icone_mensagem::informacao:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Buttons are added in this order, one for each flag set in botoes.
const std::pair<botoes_mensagem, QMessageBox::StandardButton> botoes_qt[] = {
    {botao_ok, QMessageBox::Ok},           {botao_sim, QMessageBox::Yes},
    {botao_nao, QMessageBox::No},          {botao_repetir, QMessageBox::Retry},
    {botao_cancelar, QMessageBox::Cancel},
};

// Any button outside the five mapped ones reads as fechada.
resposta_mensagem resposta_de(QMessageBox::StandardButton botao) {
    switch (botao) {
        case QMessageBox::Ok:
            return resposta_mensagem::ok;
        case QMessageBox::Yes:
            return resposta_mensagem::sim;
        case QMessageBox::No:
            return resposta_mensagem::nao;
        case QMessageBox::Retry:
            return resposta_mensagem::repetir;
        case QMessageBox::Cancel:
            return resposta_mensagem::cancelar;
        default:
            return resposta_mensagem::fechada;
    }
}

// Adds the extension only when the name has none: "lista" with "txt" gives "lista.txt", while
// "lista.m3u", an empty name or an empty extension comes back unchanged.
QString com_extensao(const QString& nome, const QString& extensao) {
    if (nome.isEmpty() || extensao.isEmpty() || !QFileInfo(nome).suffix().isEmpty()) return nome;
    return nome + QLatin1Char('.') + extensao;
}

// The folder itself, or the nearest folder above it that exists: Qt's dialogs take a missing
// folder's last name for a proposed file name and open in the current folder instead.
QString pasta_existente(const QString& pasta) {
    // An empty folder is returned as it is.
    if (pasta.isEmpty()) return pasta;
    QString atual = QDir::cleanPath(QDir(pasta).absolutePath());
    // Climbs one level at a time, so "/a/b/c" with only "/a" existing gives "/a". When path()
    // returns the same path, the root was reached without finding a folder, and the result is
    // empty.
    while (!QFileInfo(atual).isDir()) {
        const QString acima = QFileInfo(atual).path();
        if (acima == atual) return QString();
        atual = acima;
    }
    return atual;
}

}  // namespace

// With no proposed name, only the folder is returned. An absolute name keeps its file name but its
// folder is replaced by the nearest one that exists; a relative name is joined to the start
// folder. For example, "/x/missing/set.txt" with "/x" existing gives "/x/set.txt".
QString caminho_inicial_dialogo(const pedido_arquivo& pedido) {
    if (pedido.nome_inicial.isEmpty()) return pasta_existente(pedido.pasta_inicial);
    const QFileInfo nome(pedido.nome_inicial);
    if (nome.isAbsolute()) return QDir(pasta_existente(nome.path())).filePath(nome.fileName());
    return QDir(pasta_existente(pedido.pasta_inicial)).filePath(pedido.nome_inicial);
}

interacao_qt::interacao_qt(QWidget* janela_principal) : janela_principal_(janela_principal) {}

// When the window is already gone the QPointer is null, and deleting null does nothing.
interacao_qt::~interacao_qt() {
    delete form_loading_.data();
}

void interacao_qt::definir_janela_principal(QWidget* janela) {
    janela_principal_ = janela;
}

std::unique_ptr<QMessageBox> montar_caixa_mensagem(const QString& texto, icone_mensagem icone,
                                                   unsigned botoes, QWidget* dona) {
    auto caixa = std::make_unique<QMessageBox>(icone_qt(icone), titulo_programa, texto,
                                               QMessageBox::NoButton, dona);
    // The texts are language entries filled with file names, never markup.
    caixa->setTextFormat(Qt::PlainText);
    for (const auto& [nosso, deles] : botoes_qt) {
        if (botoes & nosso) caixa->addButton(deles);
    }
    // A box given no known flag still gets an Ok button so it can be answered.
    if (caixa->buttons().isEmpty()) caixa->addButton(QMessageBox::Ok);
    // botao_padrao_nao takes effect only when No is among the buttons.
    if ((botoes & botao_padrao_nao) && (botoes & botao_nao))
        caixa->setDefaultButton(QMessageBox::No);
    return caixa;
}

resposta_mensagem interacao_qt::mensagem(const QString& texto, icone_mensagem icone,
                                         unsigned botoes) {
    const std::unique_ptr<QMessageBox> caixa =
        montar_caixa_mensagem(texto, icone, botoes, janela_dona());
    caixa->exec();
    // A box that ends with no button clicked is the only case answered as fechada here.
    if (!caixa->clickedButton()) return resposta_mensagem::fechada;
    return resposta_de(caixa->standardButton(caixa->clickedButton()));
}

QString interacao_qt::escolher_arquivo_abrir(const pedido_arquivo& pedido) {
    return QFileDialog::getOpenFileName(janela_dona(), pedido.titulo,
                                        caminho_inicial_dialogo(pedido), pedido.filtro);
}

QString interacao_qt::escolher_arquivo_salvar(const pedido_arquivo& pedido) {
    // The dialog is built as an object, not through the static call, so that save mode and the
    // default suffix can be set on it.
    QFileDialog dialogo(janela_dona(), pedido.titulo, pasta_existente(pedido.pasta_inicial),
                        pedido.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Qt's dialog adds the suffix before its own overwrite question, so the question is about
    // the file that will really be written.
    dialogo.setDefaultSuffix(pedido.extensao);
    if (!pedido.nome_inicial.isEmpty()) dialogo.selectFile(caminho_inicial_dialogo(pedido));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    // com_extensao adds the extension when the chosen name still has no suffix; a name that has
    // one is kept.
    return com_extensao(dialogo.selectedFiles().constFirst(), pedido.extensao);
}

void interacao_qt::informar(const QString& texto) {
    // Without a main window that is a QMainWindow, there is no status bar, so the base class's
    // informar is used.
    auto* principal = qobject_cast<QMainWindow*>(janela_principal_.data());
    if (!principal) {
        interacao::informar(texto);
        return;
    }
    // Long enough to be read, short enough not to be taken for the state of what is shown now.
    constexpr int duracao_ms = 6000;
    principal->statusBar()->showMessage(texto, duracao_ms);
}

void interacao_qt::abrir_documento(const QString& caminho) {
    // Like the shell call it stands for, the outcome is not examined.
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

void interacao_qt::mostrar_aguarde(const QString& texto) {
    // On a nested call, the depth records the extra level and the open window only changes its
    // text.
    if (aguarde_aberto()) {
        ++profundidade_aguarde_;
        form_loading_->mudar_aguarde(texto);
        return;
    }
    // A window that exists but is no longer shown is deleted before a new one is made, and the
    // depth starts again at 1.
    delete form_loading_.data();
    form_loading_ = new Tform_loading(janela_principal_);
    profundidade_aguarde_ = 1;
    form_loading_->mostrar_aguarde(texto);
    // Let the next processar_eventos paint the new window at once.
    desde_eventos_.invalidate();
}

void interacao_qt::mudar_aguarde(const QString& texto) {
    if (aguarde_aberto()) form_loading_->mudar_aguarde(texto);
}

void interacao_qt::fechar_aguarde() {
    // With no window shown, the depth is reset to zero so a leftover count cannot carry into the
    // next window.
    if (!aguarde_aberto()) {
        profundidade_aguarde_ = 0;
        return;
    }
    // Only the call that brings the depth to zero closes and deletes the window. After two
    // mostrar_aguarde calls, the first fechar_aguarde only drops the depth to 1.
    if (--profundidade_aguarde_ > 0) return;
    form_loading_->fechar_aguarde();
    delete form_loading_.data();
}

void interacao_qt::oferecer_parada(const QString& texto_botao) {
    if (aguarde_aberto()) form_loading_->oferecer_parada(texto_botao);
}

bool interacao_qt::parada_pedida() const {
    return aguarde_aberto() && form_loading_->parada_pedida();
}

void interacao_qt::processar_eventos() {
    // An invalid timer, as on the first call or right after a new waiting window, processes events
    // at once. Any other call within 30 ms of the last processing returns without doing anything.
    if (desde_eventos_.isValid() && desde_eventos_.elapsed() < intervalo_eventos_ms) return;
    QCoreApplication::processEvents();
    desde_eventos_.start();
}

bool interacao_qt::aguarde_aberto() const {
    return form_loading_ && form_loading_->mostrando();
}

Tform_loading* interacao_qt::janela_aguarde() const {
    return aguarde_aberto() ? form_loading_.data() : nullptr;
}

QWidget* interacao_qt::janela_dona() const {
    if (aguarde_aberto()) return form_loading_.data();
    return janela_principal_.data();
}
