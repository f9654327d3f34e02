// The parameter dialogs' save question: what each answer stores, clears and writes.
#include "dataentry/PerguntaGravar.h"

#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "model/RegistroEstudo.h"
#include "resources/ids.h"
#include "ParametrosTeste.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// A saved study with calculated results (EstudoParametros).
using PerguntaGravarTeste = teste_parametros::EstudoParametros;

TEST_F(PerguntaGravarTeste, SimGuardaLimpaOsResultadosEGravaACabeca) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    bool bModificadoAoGuardar = false;
    const RespostaGravar r = PerguntarGravar(
        doc,
        [&] {
            bModificadoAoGuardar = doc.IsModified();
            R().dAliquotaCS = 12.5;
        },
        InvalidacaoResultados::DepoisDeArmazenar);
    EXPECT_EQ(r, RespostaGravar::Gravado);
    EXPECT_EQ(prompts.m_mensagens.at(0).texto, "Deseja salvar as alterações?");
    EXPECT_EQ(prompts.m_mensagens.at(0).nTipo & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    EXPECT_TRUE(bModificadoAoGuardar) << "the study is marked modified before the values go in";
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(R().bCalculado, 0);
    EXPECT_EQ(R().adValorEconomico[0], 0);
    EXPECT_EQ(R().dValorReedicao, 0);
    const std::vector<unsigned char> b = LerBytes(caminho);
    ASSERT_EQ(b.size(), original.size());
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAliquotaCS)), 12.5);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dValorReedicao)), 0);
    EXPECT_EQ(b[offsetof(RegistroEstudo, bCalculado)], 0);
}

TEST_F(PerguntaGravarTeste, SemInvalidacaoOsResultadosFicam) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    EXPECT_EQ(PerguntarGravar(doc, [&] { R().dAliquotaCS = 1; }, InvalidacaoResultados::Nenhuma),
              RespostaGravar::Gravado);
    EXPECT_EQ(R().bCalculado, 1);
    EXPECT_EQ(R().adValorEconomico[0], 5000);
    EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dAliquotaCS)), 1);
}

// What the values store survives the clearing only when it comes after it.
TEST_F(PerguntaGravarTeste, AOrdemDaInvalidacao) {
    for (auto [inv, dEsperado] : {std::pair{InvalidacaoResultados::AntesDeArmazenar, 5.0},
                                  std::pair{InvalidacaoResultados::DepoisDeArmazenar, 0.0}}) {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
        PerguntarGravar(doc, [&] { R().dValorReedicao = 5; }, inv);
        EXPECT_EQ(R().dValorReedicao, dEsperado);
    }
}

TEST_F(PerguntaGravarTeste, NaoECancelarNaoMudamNada) {
    for (auto [nResposta, esperado] : {std::pair{IDNO, RespostaGravar::Descartado},
                                       std::pair{IDCANCEL, RespostaGravar::Cancelado}}) {
        const RegistroEstudo antes = R();
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, nResposta);
        bool bGuardou = false;
        EXPECT_EQ(PerguntarGravar(doc, [&] { bGuardou = true; }, InvalidacaoResultados::DepoisDeArmazenar), esperado);
        EXPECT_FALSE(bGuardou);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(std::memcmp(&antes, &R(), sizeof antes), 0);
        EXPECT_EQ(LerBytes(caminho), original);
    }
}

TEST_F(PerguntaGravarTeste, GravacaoQueFalhaEAvisadaEOEstudoFicaAlterado) {
    doc.SetPathName(pasta / "sumiu/estudo.qrx", false);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    EXPECT_EQ(PerguntarGravar(doc, [&] { R().dAliquotaCS = 3; }, InvalidacaoResultados::DepoisDeArmazenar),
              RespostaGravar::NaoGravado);
    EXPECT_NE(prompts.m_mensagens.at(1).texto.find("estudo.qrx"), std::string::npos);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(R().dAliquotaCS, 3);
    EXPECT_EQ(LerBytes(caminho), original);
}

TEST_F(PerguntaGravarTeste, EstudoSemArquivoFicaAlterado) {
    doc.SetPathName("", false);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_SALVAR_ALTERACOES, IDYES);
    EXPECT_EQ(PerguntarGravar(doc, [&] { R().dAliquotaCS = 3; }, InvalidacaoResultados::Nenhuma),
              RespostaGravar::NaoGravado);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(LerBytes(caminho), original);
}

} // namespace
