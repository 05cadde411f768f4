#pragma once
// Safely removing a medium once the program has written to it: its file system is unmounted and
// the device powered off, as the desktop's own "safely remove" does. On Linux the desktop's disk
// service (UDisks2, over the system bus) does it with the user's rights; on Windows the volume is
// locked, dismounted and ejected. Where the service is absent or refuses, the medium stays mounted
// and the reason comes back.

#include <QString>

namespace korvan {

enum class situacao_ejecao {
    ejetada,       // unmounted; the medium can be pulled out
    sem_servico,   // no disk service answers: nothing was done
    desconhecida,  // the service does not know the medium (a folder, a FUSE medium): nothing done
    recusada,      // the service refused (in use, not allowed): the medium stays mounted
};

struct resultado_ejecao {
    situacao_ejecao situacao = situacao_ejecao::ejetada;
    QString erro;            // the service's or the system's own words, when it did not eject
    bool desligada = false;  // the device was powered off too, not only unmounted
};

// Ejects the medium that holds this folder.
resultado_ejecao ejetar_midia(const QString& pasta);

#ifndef _WIN32
// Ejects the block device (e.g. "/dev/sdb1") through UDisks2 on the system bus.
resultado_ejecao ejetar_dispositivo(const QString& dispositivo);
#endif

}  // namespace korvan
