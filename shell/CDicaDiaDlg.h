#pragma once
// Dialog 237, the tip of the day: one tip at a time from the tips file, continuing where the
// last opening stopped (settings section "Tip"), with "&Próxima Dica" and the start-up switch.
#include "platform/Dialogo.h"
#include "platform/controles/CBotaoImagem.h"

#include <cstddef>
#include <memory>
#include <string>

enum : unsigned {
    IDD_DICA_DIA = 237,
    IDC_PICTURE_DICA = 1088,
    IDC_MOLDURA_DICA = 1014,
    IDC_MOSTRAR_DICA = 1090,
    IDC_PROXIMA_DICA = 1091,
    IDC_TEXTO_DICA = 1092,
};

// The tips file held open: its bytes, the read position and how its text is encoded
// (UTF-8, or Windows-1252 for a file that is not valid UTF-8).
class ArquivoDicas {
public:
    // The file's bytes, or nothing when it cannot be opened or read (*pbIlegivel: opened, but
    // reading failed).
    static std::unique_ptr<ArquivoDicas> Abrir(const std::string& caminho, bool* pbIlegivel = nullptr);
    explicit ArquivoDicas(std::string bytes);

    // Moves to a byte position: false (position unchanged) unless it starts a line or one
    // of a long line's pieces.
    bool Posicionar(std::size_t nPosicao);
    std::size_t Posicao() const { return m_nPosicao; }
    // The following tip (with its line end, read as "\n"), wrapping once to the start; false
    // when a whole pass finds none.
    bool LerProximaDica(std::string& dica);

    bool Utf8() const { return m_bUtf8; }
    // Characters of a piece: the remainder of a longer line is a line of its own.
    static constexpr std::size_t kMaxPeca = 999;

private:
    // One line piece from the position as UTF-8; false at the end of the file.
    bool LerPeca(std::string& peca);
    // Bytes of the character that starts at i (1 in Windows-1252).
    std::size_t TamanhoCaractere(std::size_t i) const;

    std::string m_bytes;
    std::size_t m_nPosicao = 0;
    bool m_bUtf8 = true;
};

class CDicaDiaDlg : public CDialog {
public:
    explicit CDicaDiaDlg(CWnd* pParent = nullptr);
    ~CDicaDiaDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnProximaDica();
    void LerProximaDica(std::string& dica);

    // Where the tips file is looked for: beside the program, then in the installed data folder.
    static std::string CaminhoArquivoDicas();

    int m_bMostrar = 1;
    std::string m_strDica;
    CBotaoImagem m_btnProxima;
    CBotaoImagem m_btnFechar;
    std::unique_ptr<ArquivoDicas> m_pArquivo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void paintEvent(QPaintEvent* pEvento) override;
};
