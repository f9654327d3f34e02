// Files handed to the running copy by a second one: what cannot be opened is refused with
// the file message, and never blocks the running copy.
#include "ProgramaEstudo.h"

#include "support/FifoSemTravar.h"

#include <QEventLoop>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

class EntregaArquivo : public ProgramaEstudo {
protected:
    // The second copy's side runs on a thread of its own; this one answers from its loop and
    // then runs the open the request posted.
    int Entregar(const std::string& caminho) {
        std::atomic<int> resposta{-2};
        std::thread t([&] { resposta = PerguntarInstancia(CQuorimexApp::NomeServidorInstancia(), 'O', caminho, 2000); });
        while (resposta == -2) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        t.join();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return int(resposta);
    }
};

TEST_F(EntregaArquivo, FifoOuPastaEntreguesSaoRecusadosSemTravarACopiaQueRoda) {
    const std::string fifo = m_pasta / "fifo.qrx";
    ASSERT_TRUE(CriarFifo(fifo));
    std::filesystem::create_directory(m_pasta / "pasta.qrx");
    struct Caso {
        std::string caminho, texto;
    } casos[] = {
        {fifo, "Não foi possível abrir o arquivo fifo.qrx: não é um arquivo comum."},
        {m_pasta / "pasta.qrx", "Não foi possível abrir o arquivo pasta.qrx: é uma pasta, não um arquivo."},
    };
    for (const auto& c : casos) {
        m_prompts.EsperarMensagem(IDP_FALHA_ABRIR_ARQUIVO, IDOK);
        std::size_t antes = m_prompts.m_mensagens.size();
        int resposta = -1;
        EXPECT_TRUE(SemTravar(fifo, [&] { resposta = Entregar(c.caminho); })) << c.caminho;
        EXPECT_EQ(resposta, 1) << "the running copy takes the request";
        ASSERT_EQ(m_prompts.m_mensagens.size(), antes + 1) << c.caminho;
        EXPECT_EQ(m_prompts.m_mensagens.back().texto, c.texto);
        EXPECT_TRUE(Documentos().empty());
    }
    // Still answering, and a study handed over after them opens.
    const char* fixtures = std::getenv("QRX_FIXTURES");
    GravarBytes(m_pasta / "e.qrx", LerBytes(std::string(fixtures ? fixtures : "tests/fixtures") + "/estudo_novo.qrx"));
    EXPECT_EQ(Entregar(m_pasta / "e.qrx"), 1);
    EXPECT_EQ(Documentos().size(), 1u);
}

} // namespace
