#pragma once
// The program's own interaction: message boxes, file dialogs, the waiting window and opening
// documents, done with Qt widgets.
//
// Message boxes: the icons map as aviso and exclamacao -> Warning (the exclamation icon of the
// original platform is the warning triangle), pergunta -> Question, erro -> Critical, informacao
// -> Information. A box closed by its border or by Escape answers as its escape button, the way
// QMessageBox decides it: Cancel when there is one, else No, else the only button; a box with
// Yes and No closed that way answers nao. `fechada` is returned only when the box ends without
// any button at all.
//
// Waiting window: calls nest. A mostrar_aguarde while one is shown changes its text and only the
// matching (outermost) fechar_aguarde closes it; fechar_aguarde with none shown does nothing.

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "platform/interacao.h"

class QMessageBox;
class QWidget;
class Tform_loading;

// The box that interacao_qt::mensagem shows, not yet run: the program's caption, the icon, the
// buttons, and the text as plain text (a file name that looks like markup is shown as it is).
std::unique_ptr<QMessageBox> montar_caixa_mensagem(const QString& texto,
                                                   korvan::icone_mensagem icone, unsigned botoes,
                                                   QWidget* dona);

// The path the file dialogs start from: the starting folder, or the nearest folder above it that
// exists when it does not, joined with the proposed file name when there is one.
QString caminho_inicial_dialogo(const korvan::pedido_arquivo& pedido);

class interacao_qt : public korvan::interacao {
  public:
    explicit interacao_qt(QWidget* janela_principal = nullptr);
    ~interacao_qt() override;
    interacao_qt(const interacao_qt&) = delete;
    interacao_qt& operator=(const interacao_qt&) = delete;

    void definir_janela_principal(QWidget* janela);

    korvan::resposta_mensagem mensagem(const QString& texto, korvan::icone_mensagem icone,
                                       unsigned botoes) override;
    QString escolher_arquivo_abrir(const korvan::pedido_arquivo& pedido) override;
    QString escolher_arquivo_salvar(const korvan::pedido_arquivo& pedido) override;
    void abrir_documento(const QString& caminho) override;
    void informar(const QString& texto) override;

    void mostrar_aguarde(const QString& texto) override;
    void mudar_aguarde(const QString& texto) override;
    void fechar_aguarde() override;
    void oferecer_parada(const QString& texto_botao) override;
    bool parada_pedida() const override;

    // Processes pending events at most once every ~30 ms, so loops may call it once per row.
    void processar_eventos() override;

    // True while the waiting window is shown (e.g. to refuse closing the main window meanwhile).
    bool aguarde_aberto() const;
    // The waiting window being shown, or null.
    Tform_loading* janela_aguarde() const;
    // The window that boxes and dialogs belong to: the waiting window while it is shown (the
    // only enabled one then), else the main window.
    QWidget* janela_dona() const;

  private:
    QPointer<QWidget> janela_principal_;
    QPointer<Tform_loading> form_loading_;
    int profundidade_aguarde_ = 0;
    QElapsedTimer desde_eventos_;
};
