#pragma once
// The interaction of the operations on a terminal: messages and waiting texts go to standard
// error; there are no dialogs, and nothing waits for a person.

#include "platform/interacao.h"

class interacao_terminal : public korvan::interacao {
  public:
    korvan::resposta_mensagem mensagem(const QString& texto, korvan::icone_mensagem icone,
                                       unsigned botoes) override;
    QString escolher_arquivo_abrir(const korvan::pedido_arquivo&) override { return {}; }
    QString escolher_arquivo_salvar(const korvan::pedido_arquivo&) override { return {}; }
    void abrir_documento(const QString&) override {}
    void mostrar_aguarde(const QString& texto) override;
    void mudar_aguarde(const QString& texto) override;
    void fechar_aguarde() override {}
    void processar_eventos() override {}
};
