#pragma once
// The one interface through which operations ask the user or the desktop for something: message
// boxes, file dialogs, the waiting window and opening a document. The program implements it with Qt
// widgets, the tests with scripted answers, the command line with the terminal.

#include <QString>
#include <QStringList>

#include "versao.h"

namespace korvan {

// Caption of every message box of the program.
inline const QString titulo_programa = QStringLiteral("korvan MP3 " KORVAN_VERSAO_CURTA);

enum class icone_mensagem { aviso, pergunta, exclamacao, erro, informacao };

// Buttons of a message box, combinable with |.
enum botoes_mensagem : unsigned {
    botao_ok = 1u << 0,
    botao_sim = 1u << 1,
    botao_nao = 1u << 2,
    botao_cancelar = 1u << 3,
    botao_repetir = 1u << 4,
    // Not a button: makes No the one that Enter presses, for a question whose Yes is hard to undo.
    botao_padrao_nao = 1u << 5,
};

enum class resposta_mensagem { ok, sim, nao, cancelar, repetir, fechada };

struct pedido_arquivo {
    QString titulo;         // dialog title
    QString pasta_inicial;  // starting folder
    QString filtro;         // Qt filter text, e.g. "Projeto korvan (*.kvmp3)"
    QString extensao;       // default extension without the dot, added when the name has none
    QString nome_inicial;   // proposed file name (save dialogs)
};

class interacao {
  public:
    virtual ~interacao() = default;

    // A modal message box with the program's caption; returns the button chosen.
    virtual resposta_mensagem mensagem(const QString& texto, icone_mensagem icone,
                                       unsigned botoes) = 0;

    // Tells of something that went well and needs no answer. The program's main window shows it in
    // its status bar for a few seconds; front ends without one show it as an information box.
    virtual void informar(const QString& texto) {
        mensagem(texto, icone_mensagem::informacao, botao_ok);
    }

    // File dialogs; an empty text means the user cancelled.
    virtual QString escolher_arquivo_abrir(const pedido_arquivo& pedido) = 0;
    virtual QString escolher_arquivo_salvar(const pedido_arquivo& pedido) = 0;

    // Opens a document with the program that the desktop associates with its type.
    virtual void abrir_documento(const QString& caminho) = 0;

    // The waiting window shown around long operations; it disables every other window.
    virtual void mostrar_aguarde(const QString& texto) = 0;
    virtual void mudar_aguarde(const QString& texto) = 0;
    virtual void fechar_aguarde() = 0;

    // Puts a stop button with this caption on the waiting window that is shown, for an operation
    // that can end early; closing the waiting window takes the button and any request away.
    // Front ends where the user cannot stop an operation this way keep the defaults.
    virtual void oferecer_parada(const QString& texto_botao) { (void)texto_botao; }
    // True once the user has pressed the stop button of the waiting window shown now.
    virtual bool parada_pedida() const { return false; }

    // Lets the user interface process pending events. Long loops call it often; implementations
    // keep it cheap by acting only when enough time has passed since the last time.
    virtual void processar_eventos() = 0;
};

// Keeps the waiting window open for the lifetime of a scope, so that every path closes it.
class aguarde_escopo {
  public:
    aguarde_escopo(interacao& ui, const QString& texto) : ui_(ui) { ui_.mostrar_aguarde(texto); }
    ~aguarde_escopo() { ui_.fechar_aguarde(); }
    aguarde_escopo(const aguarde_escopo&) = delete;
    aguarde_escopo& operator=(const aguarde_escopo&) = delete;

  private:
    interacao& ui_;
};

}  // namespace korvan
