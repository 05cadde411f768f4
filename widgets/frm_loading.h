#pragma once
// The waiting window shown around long operations: a small borderless panel with an animated bar
// above a line of text. While it is shown every other window of the program is disabled; the
// window remembers which ones it disabled and enables exactly those again when it closes (or is
// destroyed), so a window that was already disabled stays disabled.

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// A window that mostrar_aguarde disabled, with the control that had its keyboard focus: disabling
// takes the focus away, and a window enabled again would otherwise hand it to its first control.
// Guarded pointers, so a window or control destroyed meanwhile is simply skipped.
struct janela_desativada {
    QPointer<QWidget> janela;
    QPointer<QWidget> foco;
};
using janelas_desativadas = QList<janela_desativada>;

// Disables every visible, enabled top-level window of the program except "exceto" and returns
// the ones it disabled. Menus, tooltips and the like are left alone.
janelas_desativadas desativar_janelas(const QWidget* exceto);
// Enables again the windows of a token from desativar_janelas, each with its focus where it was.
void reativar_janelas(const janelas_desativadas& janelas);

// The twenty frames of the animated bar (160 x 24 pixels each), drawn in code.
QList<QPixmap> quadros_barra();

class Tform_loading : public QWidget {
    Q_OBJECT

  public:
    // The window is placed over "janela_principal" (centred on the screen when it is null).
    explicit Tform_loading(QWidget* janela_principal);
    ~Tform_loading() override;

    // Disables the other windows, starts the animation, shows the text and returns at once.
    void mostrar_aguarde(const QString& texto);
    void mudar_aguarde(const QString& texto);
    // Enables again the windows it disabled, stops the animation and hides the window. Harmless
    // when the window is not showing.
    void fechar_aguarde();
    bool mostrando() const { return mostrando_; }
    // Shows the stop button with this caption, for an operation that can end early. The button
    // (or Escape) records the request; fechar_aguarde hides the button and forgets the request.
    void oferecer_parada(const QString& texto_botao);
    bool parada_pedida() const { return parada_pedida_; }

    QFrame* painel;
    QLabel* anima_acao;
    QLabel* frase;
    QPushButton* bt_parar;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void avancar_quadro();
    void centralizar();

    QPointer<QWidget> janela_principal_;
    QList<QPixmap> lista_gif_;
    QTimer animacao_;
    int quadro_ = 0;
    bool mostrando_ = false;
    bool parada_pedida_ = false;
    janelas_desativadas JanelaWaiting;
};

// Closes every waiting window still open, enabling the windows it disabled. The global error
// report calls it, because an operation that failed half-way may have left one open.
void fechar_janelas_aguarde();
