/*
 * Sends printing and previewing to PDF files so that tests need no dialog or printer, then reads
 * the result back with the poppler tools. A test installs the service through the scope guard,
 * runs the printing code, and asks for pages once the file is written.
 */
#pragma once
// Print and preview answered with PDF files, and the text of one printed page read back.
#include "platform/Impressao.h"
#include "support/ExecutarComando.h"

#include <QPageSize>
#include <QPrinter>

#include <functional>
#include <string>

class ImpressaoPdfTeste : public ServicoImpressao {
public:
    explicit ImpressaoPdfTeste(std::string pdf) : m_pdf(std::move(pdf)) {}
    bool DialogoImprimir(QPrinter& impressora, CPrintInfo&) override {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(m_pdf));
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setPageOrientation(QPageLayout::Portrait);
        return true;
    }
    // Draws on a printer of its own and into a separate file, so a preview never overwrites the
    // printed PDF.
    void Visualizar(QPrinter&, const std::function<void(QPrinter*)>& desenhar) override {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(m_pdf + ".previa.pdf"));
        desenhar(&p);
    }
    // The text of page n (1-based), laid out.
    std::string Pagina(int n) const {
        // The path stands in single quotes for the shell, so it must not contain one itself.
        return Executar("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + m_pdf + "' -");
    }
    // Returns -1 when pdfinfo prints no page count, as when the file does not exist.
    int Paginas() const {
        std::string info = Executar("pdfinfo '" + m_pdf + "'");
        auto p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }
    std::string m_pdf;
};

// Installs the service for the scope.
class ImpressaoInstalada {
public:
    explicit ImpressaoInstalada(ServicoImpressao* s) : m_pAntes(impressao::instalar(s)) {}
    ~ImpressaoInstalada() { impressao::instalar(m_pAntes); }

private:
    ServicoImpressao* m_pAntes;
};
