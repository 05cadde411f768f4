#pragma once
// An interaction for tests: message boxes and file dialogs take their answers from queues filled
// by the test, and everything shown is recorded so the test can look at it afterwards. Nothing
// waits for a person. A box or dialog asked for with no answer left fails the running test.

#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

#include "platform/interacao.h"

class interacao_roteirizada : public korvan::interacao {
  public:
    struct mensagem_mostrada {
        QString texto;
        korvan::icone_mensagem icone;
        unsigned botoes;
    };

    // Answers, used from the front.
    std::deque<korvan::resposta_mensagem> respostas;
    std::deque<QString> arquivos_abrir;   // "" stands for a cancelled dialog
    std::deque<QString> arquivos_salvar;  // "" stands for a cancelled dialog

    // What was shown.
    QVector<mensagem_mostrada> mensagens;
    QVector<korvan::pedido_arquivo> pedidos_abrir;
    QVector<korvan::pedido_arquivo> pedidos_salvar;
    QStringList documentos_abertos;
    QStringList informacoes;     // what informar told, in order
    QStringList textos_aguarde;  // every text given to mostrar_aguarde and mudar_aguarde
    int aguarde_abertos = 0;     // mostrar_aguarde calls not yet closed
    int vezes_aguarde = 0;       // mostrar_aguarde calls in all
    int eventos_processados = 0;
    QStringList paradas_oferecidas;  // captions given to oferecer_parada
    // The user presses the stop button at this processar_eventos call (1 = the first); 0 never.
    int parar_no_evento = 0;
    // Runs at every processar_eventos call: what the user does while an operation lets events in.
    std::function<void()> ao_processar_eventos;

    korvan::resposta_mensagem mensagem(const QString& texto, korvan::icone_mensagem icone,
                                       unsigned botoes) override;
    QString escolher_arquivo_abrir(const korvan::pedido_arquivo& pedido) override;
    QString escolher_arquivo_salvar(const korvan::pedido_arquivo& pedido) override;
    void abrir_documento(const QString& caminho) override;
    void informar(const QString& texto) override { informacoes.append(texto); }
    void mostrar_aguarde(const QString& texto) override;
    void mudar_aguarde(const QString& texto) override;
    void fechar_aguarde() override;
    void processar_eventos() override;
    void oferecer_parada(const QString& texto_botao) override;
    bool parada_pedida() const override;

    // Texts of the messages shown, in order.
    QStringList textos_mensagens() const;
};
