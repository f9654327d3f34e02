#include "model/CQuorimexDoc.h"

#include "model/ArquivoEstudo.h"
#include "platform/core/Prompt.h"
#include "resources/ids.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

MargensPagina (*CQuorimexDoc::s_pfnMargensPagina)() = nullptr;

CQuorimexDoc::CQuorimexDoc() = default;

CQuorimexDoc::~CQuorimexDoc() {
    LiberarListas();
    delete m_pEstudo;
}

void CQuorimexDoc::LimparPonteiros() {
    m_pFrameDados = m_pFrameBalancoMassa = m_pFrameCenarios = m_pFrameFluxoCaixa = nullptr;
    m_pFrameNecessidade = m_pFrameCapitalGiro = m_pFrameParettoReceitas = m_pFrameParettoCustos = nullptr;
    m_pFrameReceitas = m_pFrameCustoTotal = m_pFrameAvaliacao = m_pFrameDepreciacao = m_pFrameGaleria = nullptr;
    LiberarListas();
}

CListaItens* CQuorimexDoc::GetLista(int i) const {
    switch (i) {
    case QTD_PRODUTOS: return m_pProdutos;
    case QTD_INSUMOS_PRINCIPAIS: return m_pInsumosPrincipais;
    case QTD_DEMAIS_INSUMOS: return m_pDemaisInsumos;
    case QTD_EQUIPAMENTOS: return m_pEquipamentos;
    case QTD_BENFEITORIAS: return m_pBenfeitorias;
    case QTD_CUSTOS_FIXOS: return m_pCustosFixos;
    case QTD_CUSTOS_VARIAVEIS: return m_pCustosVariaveis;
    case QTD_ITENS_CAIRES: return m_pItensCaires;
    default: return nullptr;
    }
}

bool CQuorimexDoc::OnNewDocument() {
    LimparPonteiros();
    delete m_pEstudo;
    m_pEstudo = nullptr;
    if (!CDocument::OnNewDocument()) return false;
    m_pEstudo = new RegistroEstudo;
    InicializarRegistroEstudo(*m_pEstudo, s_pfnMargensPagina ? s_pfnMargensPagina() : MargensPagina{});

    if (s_pfnDadosEmpreendimento && !s_pfnDadosEmpreendimento(*m_pEstudo)) return false;

    // The item lists can only be read back from a saved file: a new study is saved at once,
    // or it is not created.
    SetModifiedFlag(true);
    if (!SaveModified() || IsModified()) return false;

    m_bListasCarregadas = 0;
    return true;
}

void CQuorimexDoc::OnCloseDocument() {
    if (m_bListasCarregadas) LiberarListas();
    delete m_pEstudo;
    m_pEstudo = nullptr;
    CDocument::OnCloseDocument(); // may delete this document
    if (!Hospedeiro().HaDocumentosAbertos() && s_pfnSemEstudosAbertos) s_pfnSemEstudosAbertos();
}

void CQuorimexDoc::Serialize(CArchive& ar) {
    if (!ar.IsLoading()) return; // saving never goes through the archive
    if (!m_pEstudo) m_pEstudo = new RegistroEstudo{};
    if (ar.Read(m_pEstudo, sizeof(RegistroEstudo)) != sizeof(RegistroEstudo)) ar.SetFalha();
}

bool CQuorimexDoc::OnOpenDocument(const std::string& caminho) {
    LimparPonteiros();
    delete m_pEstudo;
    m_pEstudo = new RegistroEstudo{};
    m_bListasCarregadas = 0;

    unsigned char cabecalho[TAMANHO_IDENTIFICACAO];
    std::uint64_t tamanho = 0;
    std::size_t n = 0;
    {
        std::string causa;
        std::FILE* f = AbrirArquivoLeitura(caminho, &causa);
        if (!f) {
            ReportarFalhaAbertura(caminho, causa);
            return false;
        }
        struct stat st {};
        if (::fstat(fileno(f), &st) == 0) tamanho = std::uint64_t(st.st_size);
        n = std::fread(cabecalho, 1, sizeof cabecalho, f);
        const int nErro = std::ferror(f) ? errno : 0;
        std::fclose(f);
        if (nErro) { // a read that failed is no short file
            ReportarFalhaAbertura(caminho, CausaFalhaArquivo(nErro));
            return false;
        }
    }
    // A file too short to hold its identification, or the record, is no study either.
    if (n < sizeof cabecalho || !IdentificacaoValida(cabecalho, sizeof cabecalho) || tamanho < sizeof(RegistroEstudo)) {
        AfxMessageBox(IDP_FORMATO_INVALIDO, MB_OK);
        return false;
    }
    if (!CDocument::OnOpenDocument(caminho)) {
        delete m_pEstudo;
        m_pEstudo = nullptr;
        return false;
    }
    // Studies from before the horizon could follow the rates: a study without a horizon
    // of its own takes it from the rates from now on. Only the head of the file that was
    // opened is rewritten (by its complete path, so the save is the head-only one), and
    // only when the file holds what its counts say: a damaged file is never written.
    if (m_pEstudo->bPeriodoPelaTMA == 0 && m_pEstudo->nAnosPeriodo < 2) {
        m_pEstudo->bPeriodoPelaTMA = 1;
        SetPathName(caminho);
        if (ContagensValidas(*m_pEstudo) && tamanho >= TamanhoArquivoEstudo(*m_pEstudo)) OnSaveDocument(GetPathName());
    }
    return true;
}

bool CQuorimexDoc::OnSaveDocument(const std::string& caminho) {
    if (!m_pEstudo) return false;
    RegistroEstudo& r = *m_pEstudo;
    if (m_bListasCarregadas) {
        // (a) the lists are loaded: the data-entry view's counts first, then the whole file
        const bool bPendente = m_pEdicaoPendente && m_pEdicaoPendente->EdicaoModificada();
        int anQuantidade[NUM_LISTAS_ITENS], anIncluidos[NUM_LISTAS_ITENS];
        std::memcpy(anQuantidade, r.anQuantidade, sizeof anQuantidade);
        std::memcpy(anIncluidos, r.anIncluidos, sizeof anIncluidos);
        if (bPendente) {
            int k = r.nTipoDado;
            if (k >= TIPO_DADO_PRODUTOS && k <= TIPO_DADO_CUSTOS_VARIAVEIS) {
                int lista = ListaDoTipoDado(k);
                r.anQuantidade[lista] = m_pEdicaoPendente->LinhasEdicao();
                r.anIncluidos[lista] = m_pEdicaoPendente->IncluidosEdicao();
            }
            if (m_pEdicaoPendente->ValoresAlteradosEdicao()) r.bCalculado = 0;
        }
        if (!GravarArquivoEstudo(caminho, this)) {
            // The file keeps its old records, so the record keeps the counts that describe
            // them (a later head-only save must not write others), and the edit stays pending.
            std::memcpy(r.anQuantidade, anQuantidade, sizeof anQuantidade);
            std::memcpy(r.anIncluidos, anIncluidos, sizeof anIncluidos);
            return false;
        }
        if (bPendente) {
            m_pEdicaoPendente->EdicaoGravada();
            UpdateAllViews(m_pEdicaoPendente->VisaoEdicao(), HINT_DADOS_ALTERADOS);
        }
    } else if (GetPathName().empty()) {
        // (b) a new study: the record alone
        if (!GravarArquivoEstudo(caminho, this)) return false;
    } else if (caminho != GetPathName()) {
        // (c) Save As: a complete copy under the new name
        if (!CarregarListas()) return false;
        bool ok = GravarArquivoEstudo(caminho, this) != 0;
        LiberarListas();
        if (!ok) return false;
    } else {
        // (d) the study's own file: the head alone
        if (!GravarCabecalhoEstudo(caminho, r)) return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CQuorimexDoc::CarregarListas() {
    if (m_bListasCarregadas) return true;
    if (!m_pEstudo || GetPathName().empty()) return false;
    const RegistroEstudo& r = *m_pEstudo;
    // Counts no study can have, or that the file cannot hold, are refused before
    // anything is allocated for them.
    std::error_code ec;
    auto tamanho = std::filesystem::file_size(GetPathName(), ec);
    if (!ContagensValidas(r) || ec || tamanho < TamanhoArquivoEstudo(r)) return false;

    auto criar = [](int n) {
        auto* p = new CListaItens;
        p->SetSize(n);
        return p;
    };
    m_pProdutos = criar(r.anQuantidade[QTD_PRODUTOS]);
    m_pInsumosPrincipais = criar(r.anQuantidade[QTD_INSUMOS_PRINCIPAIS]);
    m_pDemaisInsumos = criar(r.anQuantidade[QTD_DEMAIS_INSUMOS]);
    m_pBenfeitorias = criar(r.anQuantidade[QTD_BENFEITORIAS]);
    m_pEquipamentos = criar(r.anQuantidade[QTD_EQUIPAMENTOS]);
    m_pItensCaires = criar(r.anQuantidade[QTD_ITENS_CAIRES]);
    m_pCustosFixos = criar(r.anQuantidade[QTD_CUSTOS_FIXOS]);
    m_pCustosVariaveis = criar(r.anQuantidade[QTD_CUSTOS_VARIAVEIS]);
    m_pBalancoMassa = new CListaBalancoMassa;
    m_pBalancoMassa->SetSize(r.anQuantidade[QTD_PRODUTOS]);

    if (!LerListasEstudo(GetPathName(), this)) {
        LiberarListas();
        return false;
    }
    m_bListasCarregadas = 1;
    return true;
}

void CQuorimexDoc::LiberarListas() {
    for (CListaItens** pp : {&m_pProdutos, &m_pInsumosPrincipais, &m_pDemaisInsumos, &m_pBenfeitorias,
                             &m_pEquipamentos, &m_pCustosFixos, &m_pCustosVariaveis, &m_pItensCaires}) {
        delete *pp;
        *pp = nullptr;
    }
    delete m_pBalancoMassa;
    m_pBalancoMassa = nullptr;
    m_bListasCarregadas = 0;
    // What the engine kept of the lists goes with them.
    m_pEstadoMotor.reset();
}

void CQuorimexDoc::InvalidarResultados(bool bEconomico, bool bReedicao) {
    if (!m_pEstudo) return;
    RegistroEstudo& r = *m_pEstudo;
    r.bCalculado = 0;
    if (bEconomico) {
        std::memset(r.adValorEconomico, 0, sizeof r.adValorEconomico);
        std::memset(r.adReservado, 0, sizeof r.adReservado);
        r.dValorAdotado = 0;
    }
    if (bReedicao) {
        r.dValorBenfeitorias = 0;
        r.dValorAdotado = 0;
        r.dValorReedicao = 0;
    }
}
