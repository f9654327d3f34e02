#pragma once
// LibreOffice headless, the peer that reads what we write: a private profile in the output
// folder, so runs never share or clash with a user's profile (tools/libreoffice.sh runs it
// the same way). Tests that need it skip where it is not installed.
#include <cstdlib>
#include <string>

inline bool LibreOfficeDisponivel() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// Converts `arquivo` to `formato` ("txt:Text (encoded):UTF8", "html", ...) into `pasta`;
// true when LibreOffice ran and succeeded.
inline bool ConverterComLibreOffice(const std::string& arquivo, const std::string& formato, const std::string& pasta) {
    const std::string cmd = "soffice -env:UserInstallation=file://" + pasta + "/perfil --headless --norestore --convert-to '" +
                            formato + "' --outdir '" + pasta + "' '" + arquivo + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}
