#pragma once
// The toolkit's own texts (Yes, No, Cancel, the file dialogs) follow the chosen language file.

#include <QString>

// Installs the toolkit's translations for the locale (such as "pt_BR"), replacing those installed
// before; an empty or unknown locale leaves the toolkit's English texts.
void instalar_traducao_qt(const QString& localidade);
