#include "app/ui_inicio.h"
#include "app/ui_relatorio_erros.h"
#include "platform/preparo_inicio.h"

int main(int argc, char** argv) {
    // Read while the application object connects to the display.
    korvan::tarefa_antecipada fontes(korvan::ler_configuracao_fontes);
    aplicacao_korvan aplicacao(argc, argv);
    return executar_korvan(aplicacao, fontes);
}
