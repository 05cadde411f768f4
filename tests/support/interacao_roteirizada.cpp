/*
 * Answers each request of korvan::interacao from the test's queues and records it before
 * answering, so a request that fails the test still shows in the record. An empty queue adds a
 * non-fatal GoogleTest failure and returns what a closed box or a cancelled dialog would, so the
 * code under test keeps running.
 */
#include "interacao_roteirizada.h"

#include <gtest/gtest.h>

using namespace korvan;

resposta_mensagem interacao_roteirizada::mensagem(const QString& texto, icone_mensagem icone,
                                                  unsigned botoes) {
    mensagens.append({texto, icone, botoes});
    // A box with only OK needs no scripted answer.
    if (botoes == botao_ok) return resposta_mensagem::ok;
    if (respostas.empty()) {
        ADD_FAILURE() << "unexpected message box: " << texto.toStdString();
        return resposta_mensagem::fechada;
    }
    const resposta_mensagem r = respostas.front();
    respostas.pop_front();
    return r;
}

QString interacao_roteirizada::escolher_arquivo_abrir(const pedido_arquivo& pedido) {
    pedidos_abrir.append(pedido);
    if (arquivos_abrir.empty()) {
        ADD_FAILURE() << "unexpected open dialog: " << pedido.titulo.toStdString();
        return QString();
    }
    const QString r = arquivos_abrir.front();
    arquivos_abrir.pop_front();
    return r;
}

QString interacao_roteirizada::escolher_arquivo_salvar(const pedido_arquivo& pedido) {
    pedidos_salvar.append(pedido);
    if (arquivos_salvar.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << pedido.titulo.toStdString();
        return QString();
    }
    const QString r = arquivos_salvar.front();
    arquivos_salvar.pop_front();
    return r;
}

void interacao_roteirizada::abrir_documento(const QString& caminho) {
    documentos_abertos.append(caminho);
}

void interacao_roteirizada::mostrar_aguarde(const QString& texto) {
    textos_aguarde.append(texto);
    ++aguarde_abertos;
    ++vezes_aguarde;
}

void interacao_roteirizada::mudar_aguarde(const QString& texto) {
    textos_aguarde.append(texto);
}

void interacao_roteirizada::fechar_aguarde() {
    // An extra close never drives the count below zero.
    if (aguarde_abertos > 0) --aguarde_abertos;
}

void interacao_roteirizada::processar_eventos() {
    // Counted before the hook runs, so a hook that reads eventos_processados sees its own call.
    ++eventos_processados;
    if (ao_processar_eventos) ao_processar_eventos();
}

void interacao_roteirizada::oferecer_parada(const QString& texto_botao) {
    paradas_oferecidas.append(texto_botao);
}

bool interacao_roteirizada::parada_pedida() const {
    // Once reached, the stop stays asked: with parar_no_evento 3, the first two calls answer false
    // and the third and every later one answer true.
    return parar_no_evento > 0 && eventos_processados >= parar_no_evento;
}

QStringList interacao_roteirizada::textos_mensagens() const {
    QStringList textos;
    for (const mensagem_mostrada& m : mensagens) textos.append(m.texto);
    return textos;
}
