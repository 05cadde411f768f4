#pragma once
// The pictures of the copy window, drawn in code: the status images (writing, finished, stopped,
// 24 pixels) and the images of its three buttons (Exit, Start, Stop, 16 pixels).

#include <QPixmap>

enum class imagem_copia {
    gravar_24,     // preparing, starting and ready
    concluida_24,  // every track copied
    cancelada_24,  // stopped, or finished with tracks not copied
    sair_16,
    gravar_16,
    parar_16,
};

QPixmap desenhar_imagem_copia(imagem_copia imagem);

// The status picture for an image index of the main window's 24-pixel list (10, 11 or 12).
QPixmap imagem_status_copia(int indice);
