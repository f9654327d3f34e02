#pragma once
// A study on disk opened in a document of its own (lists loaded) under a main frame, for the
// tests of the data-entry and mass-balance windows.
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "support/PastaTemporaria.h"
#include "support/qt/JanelasTeste.h"

#include <QApplication>
#include <QTest>

#include "resources/ids.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

class EstudoParaJanela {
public:
    // monta fills the in-memory study before it is written to the file.
    explicit EstudoParaJanela(const std::function<void(EstudoTeste&)>& monta) {
        m_caminho = m_pasta / "estudo.qrx";
        {
            EstudoTeste e;
            monta(e);
            e.Doc().OnSaveDocument(m_caminho);
        }
        m_pDoc = std::make_unique<CQuorimexDoc>();
        m_pDoc->m_bAutoDelete = false;
        m_pDoc->OnOpenDocument(m_caminho);
        m_pDoc->SetPathName(m_caminho, false);
        m_pDoc->SetTitle("estudo.qrx");
    }
    CQuorimexDoc& Doc() { return *m_pDoc; }
    RegistroEstudo& Registro() { return *m_pDoc->m_pEstudo; }
    const std::string& Caminho() const { return m_caminho; }
    // A damaged head: the file's count of list nLista (an IndiceQuantidade) becomes n, the
    // records stay as they are, and the document opens the file again.
    bool ContagemNoArquivo(int nLista, int n) {
        auto bytes = LerBytes(m_caminho);
        const std::size_t nPos = offsetof(RegistroEstudo, anQuantidade) + std::size_t(nLista) * sizeof n;
        if (bytes.size() < sizeof(RegistroEstudo) || nLista < 0 || nLista >= NUM_LISTAS_ITENS) return false;
        std::memcpy(bytes.data() + nPos, &n, sizeof n);
        GravarBytes(m_caminho, bytes);
        return m_pDoc->OnOpenDocument(m_caminho) && m_pDoc->m_pEstudo->anQuantidade[nLista] == n;
    }
    // The file's study record as it is on disk now.
    RegistroEstudo RegistroNoArquivo() const {
        RegistroEstudo r{};
        auto bytes = LerBytes(m_caminho);
        if (bytes.size() >= sizeof r) std::memcpy(&r, bytes.data(), sizeof r);
        return r;
    }

    PastaTemporaria m_pasta;
    std::string m_caminho;
    std::unique_ptr<CQuorimexDoc> m_pDoc;
};

// Makes a frame of class F with a view of class V on the document, as the study window does.
template <class F>
F* AbrirMoldura(CQuorimexDoc& doc, const CRuntimeClass* pClasseView) {
    CCreateContext ctx;
    ctx.m_pNewViewClass = pClasseView;
    ctx.m_pCurrentDoc = &doc;
    auto* f = new F;
    if (!f->LoadFrame(IDR_ESTUDO, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx)) {
        f->DestroyWindow();
        return nullptr;
    }
    f->InitialUpdateFrame(&doc, true);
    return f;
}

// The window that must have the focus for focus changes to be delivered.
inline bool AtivarJanela(QWidget* w) {
    QWidget* topo = w->window();
    topo->show();
    topo->activateWindow();
    QApplication::setActiveWindow(topo);
    return QTest::qWaitForWindowActive(topo);
}
