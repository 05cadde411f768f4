#pragma once
// The program's logo, drawn in code: two beamed notes on a blue rounded square with an orange
// band, the shape of a USB stick's plug at its foot.

#include <QPixmap>

QPixmap desenhar_logotipo(int lado);
