#pragma once
// Print and preview answered with PDF files, and the text of one printed page read back.
#include "platform/Impressao.h"
#include "support/ExecutarComando.h"

#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    void Visualizar(QPrinter&, const std::function<void(QPrinter*)>& desenhar) override {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(m_pdf + ".previa.pdf"));
        desenhar(&p);
    }
    // The text of page n (1-based), laid out.
    std::string Pagina(int n) const {
        return Executar("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + m_pdf + "' -");
    }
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

// The page's text holds each of the texts in order.
inline ::testing::AssertionResult EmOrdem(const std::string& pagina, const std::vector<std::string>& textos) {
    std::size_t pos = 0;
    for (const std::string& t : textos) {
        const std::size_t p = pagina.find(t, pos);
        if (p == std::string::npos) return ::testing::AssertionFailure() << "\"" << t << "\" missing after " << pos;
        pos = p + t.size();
    }
    return ::testing::AssertionSuccess();
}
