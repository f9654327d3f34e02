// The grid control: shape, current cell and selection, format puts, clip text, sorting,
// rows, merging, sizes, scrolling and the events the windows bind.
#include "platform/grid/CMSHFlexGrid.h"
#include "platform/grid/CoresWindows.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 6 x 5 grid, one fixed row and column, cell (r, c) holding "r.c".
class Grade : public ::testing::Test {
protected:
    // Fills the cells before connecting the signals, so nothing that happens while the grid is
    // being shaped enters the event list and each test starts with it empty.
    void SetUp() override {
        g.resize(500, 300);
        g.SetRows(6);
        g.SetCols(5);
        for (long r = 0; r < 6; ++r)
            for (long c = 0; c < 5; ++c) g.SetCellText(r, c, std::to_string(r) + "." + std::to_string(c));
        // Each event is a letter followed by the current cell as it stands when the signal
        // arrives. CellLeft must therefore come before the move and CellEntered after it: going
        // from (1, 1) to (3, 1) gives "L1,1" and "E3,1".
        QObject::connect(&g, &CMSHFlexGrid::CellLeft, [this] { eventos.push_back("L" + Celula()); });
        QObject::connect(&g, &CMSHFlexGrid::CellEntered, [this] { eventos.push_back("E" + Celula()); });
        QObject::connect(&g, &CMSHFlexGrid::Click, [this] { eventos.push_back("C" + Celula()); });
        QObject::connect(&g, &CMSHFlexGrid::Scrolled, [this] { eventos.push_back("S" + std::to_string(g.GetTopRow())); });
        QObject::connect(&g, &CMSHFlexGrid::MouseDown, [this](short b, short s, long x, long y) {
            // Button and shift state as digits: "D10" is the left button with no modifier, "D21"
            // the right one with shift.
            eventos.push_back("D" + std::to_string(b) + std::to_string(s));
            xDown = x;
            yDown = y;
        });
    }
    std::string Celula() const { return std::to_string(g.GetRow()) + "," + std::to_string(g.GetCol()); }
    // The order matters: setting the current row or column collapses the selection to one cell, so
    // the far corner has to be set last.
    void Selecionar(long r, long c, long rs, long cs) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetRowSel(rs);
        g.SetColSel(cs);
    }
    // Centre of a cell in grid pixels.
    QPoint Centro(long r, long c) {
        // The cell rectangle can only be read for the current cell, so the current cell is moved
        // there and back with signals blocked, which keeps the detour out of the event list. Only
        // the current cell is restored; a wider selection is not saved, so call this before
        // building one.
        long rr = g.GetRow(), cc = g.GetCol();
        g.blockSignals(true);
        g.SetRow(r);
        g.SetCol(c);
        QPoint p(g.TwipsParaPixelsX(g.GetCellLeft()) + g.TwipsParaPixelsX(g.GetCellWidth()) / 2,
                 g.TwipsParaPixelsY(g.GetCellTop()) + g.TwipsParaPixelsY(g.GetCellHeight()) / 2);
        g.SetRow(rr);
        g.SetCol(cc);
        g.blockSignals(false);
        return p;
    }
    void Mouse(QEvent::Type tipo, Qt::MouseButton botao, QPoint pGrade, Qt::KeyboardModifiers mods = {}) {
        // Positions are given from the grid's corner, frame included, while the viewport expects
        // them from its own corner. The difference is the viewport's position inside the grid.
        QPoint pv = pGrade - g.viewport()->pos();
        // A release carries no button in its held-buttons argument, since by then the button is
        // already up; a press carries the button itself.
        QMouseEvent ev(tipo, pv, g.viewport()->mapToGlobal(pv), botao,
                       tipo == QEvent::MouseButtonRelease ? Qt::NoButton : botao, mods);
        QApplication::sendEvent(g.viewport(), &ev);
    }
    // Keys go to the grid itself, while mouse events go to its viewport.
    void Tecla(int tecla, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent ev(QEvent::KeyPress, tecla, mods);
        QApplication::sendEvent(&g, &ev);
    }

    CMSHFlexGrid g;
    std::vector<std::string> eventos;
    // Last position reported by MouseDown, in the grid's pixels; -1 until a press arrives.
    long xDown = -1, yDown = -1;
};

TEST_F(Grade, StartsLikeTheControlAndReshapes) {
    CMSHFlexGrid nova;
    EXPECT_EQ(nova.GetRows(), 2);
    EXPECT_EQ(nova.GetCols(), 2);
    EXPECT_EQ(nova.GetFixedRows(), 1);
    EXPECT_EQ(nova.GetFixedCols(), 1);
    EXPECT_EQ(nova.GetRow(), 1);
    EXPECT_EQ(nova.GetCol(), 1);

    // The current cell was in column 1, which now becomes fixed, so it has to move to the first
    // scrollable column.
    g.SetFixedCols(2);
    EXPECT_EQ(g.GetCol(), 2) << "a fixed column is never current";
    g.SetRows(3);
    EXPECT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetCellText(2, 4), "2.4");
    EXPECT_EQ(g.GetCellText(5, 4), "") << "cells past the end read empty";
    g.SetCols(7);
    EXPECT_EQ(g.GetCellText(2, 6), "");
    g.SetCellText(2, 6, "novo");
    EXPECT_EQ(g.GetCellText(2, 6), "novo");
    g.SetCellText(9, 9, "fora"); // ignored, no crash
    // Only the fixed row is left, so the current row has nowhere to go but 0, the one case here
    // where shrinking leaves it on a fixed row.
    g.SetRows(1);
    EXPECT_EQ(g.GetRow(), 0);
    EXPECT_EQ(g.GetFixedRows(), 1);
}

TEST_F(Grade, CurrentCellChangesFireLeftThenEntered) {
    // Two real changes give four events. The row goes from 1 to 3 and then the column from 1 to 3,
    // each with its own pair, while the repeated and the out-of-range calls add nothing.
    g.SetRow(3);
    g.SetCol(3);
    g.SetRow(3);   // no change, no event
    g.SetRow(99);  // out of range: ignored
    g.SetCol(-1);
    EXPECT_EQ(eventos, (std::vector<std::string>{"L1,1", "E3,1", "L3,1", "E3,3"}));
    g.SetRowSel(5);
    g.SetColSel(4);
    EXPECT_EQ(eventos.size(), 4u) << "moving the far corner is no cell change";
    g.SetRow(2);
    EXPECT_EQ(g.GetRowSel(), 2);
    EXPECT_EQ(g.GetColSel(), 3) << "setting the current cell collapses the selection";
    eventos.clear();
    EXPECT_TRUE(g.RemoveRow(5));
    // The current cell is put on what is now the last row, since row 5 has just gone. Removing row
    // 4 then leaves rows 0 to 3, and the current row drops to 3 with no further event.
    g.SetRow(4);
    EXPECT_TRUE(g.RemoveRow(4));
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_EQ(eventos, (std::vector<std::string>{"L2,3", "E4,3"})) << "the clamp after a removal is silent";
}

// The current cell (r, c), the far corner (rs, cs) and the text expected for the rectangle between
// them. The far corner may lie above or to the left.
struct CasoClip {
    long r, c, rs, cs;
    const char* clip;
};

TEST_F(Grade, ClipIsTheSelectionWithTabsAndCrLf) {
    const CasoClip casos[] = {
        {2, 2, 2, 2, "2.2"},
        {1, 1, 2, 3, "1.1\t1.2\t1.3\r\n2.1\t2.2\t2.3"},
        {3, 3, 2, 1, "2.1\t2.2\t2.3\r\n3.1\t3.2\t3.3"}, // far corner above and left
        {4, 2, 5, 2, "4.2\r\n5.2"},
        {0, 0, 1, 1, "0.0\t0.1\r\n1.0\t1.1"},           // fixed cells set by code count too
    };
    for (const CasoClip& k : casos) {
        Selecionar(k.r, k.c, k.rs, k.cs);
        EXPECT_EQ(g.GetClip(), k.clip) << k.r << "," << k.c << " .. " << k.rs << "," << k.cs;
    }
    // Two cells always have one tab between them, so an empty first cell yields a text that starts
    // with the tab. Without it the columns would shift when pasted.
    g.SetCellText(1, 1, "");
    Selecionar(1, 1, 1, 2);
    EXPECT_EQ(g.GetClip(), "\t1.2") << "empty cells keep their tab";
}

// Every format put, with fill style 0 (current cell only) and 1 (the whole selection).
struct CasoFormato {
    const char* nome;
    // The put works on the current cell or selection, and the matching check reads any cell by row
    // and column. Neither lambda captures anything, which is what lets them be held as plain
    // function pointers.
    void (*por)(CMSHFlexGrid&);
    bool (*tem)(const CMSHFlexGrid&, long, long);
};

const CasoFormato casosFormato[] = {
    {"bold", [](CMSHFlexGrid& g) { g.SetCellBold(true); }, [](const CMSHFlexGrid& g, long r, long c) { return g.GetCellBold(r, c); }},
    {"italic", [](CMSHFlexGrid& g) { g.SetCellItalic(true); }, [](const CMSHFlexGrid& g, long r, long c) { return g.GetCellItalic(r, c); }},
    {"underline", [](CMSHFlexGrid& g) { g.SetCellUnderline(true); }, [](const CMSHFlexGrid& g, long r, long c) { return g.GetCellUnderline(r, c); }},
    {"fore", [](CMSHFlexGrid& g) { g.SetCellForeColor(cores::rgb(200, 0, 0)); },
     [](const CMSHFlexGrid& g, long r, long c) { return g.GetCellForeColor(r, c) == cores::rgb(200, 0, 0); }},
    {"back", [](CMSHFlexGrid& g) { g.SetCellBackColor(cores::rgb(100, 179, 255)); },
     [](const CMSHFlexGrid& g, long r, long c) { return g.GetCellBackColor(r, c) == cores::rgb(100, 179, 255); }},
    {"text", [](CMSHFlexGrid& g) { g.SetText("x"); }, [](const CMSHFlexGrid& g, long r, long c) { return g.GetCellText(r, c) == "x"; }},
};

TEST_F(Grade, FormatPutsFollowTheFillStyle) {
    for (const CasoFormato& k : casosFormato) {
        for (short estilo : {CMSHFlexGrid::FILL_SINGLE, CMSHFlexGrid::FILL_REPEAT}) {
            // Clears texts and formats left by the previous pass; otherwise cells filled with
            // FILL_REPEAT would still carry the format when the next case expects it on one cell.
            g.ClearCells();
            Selecionar(2, 3, 4, 1); // current (2, 3), selection rows 2-4, columns 1-3
            g.SetFillStyle(estilo);
            k.por(g);
            for (long r = 0; r < 6; ++r)
                for (long c = 0; c < 5; ++c) {
                    // The current cell (2, 3) takes the format in both styles. With FILL_REPEAT so
                    // do rows 2 to 4 of columns 1 to 3, nine cells in all, though the far corner
                    // lies to the left of the current cell.
                    bool esperado = (r == 2 && c == 3) ||
                                    (estilo == CMSHFlexGrid::FILL_REPEAT && r >= 2 && r <= 4 && c >= 1 && c <= 3);
                    EXPECT_EQ(k.tem(g, r, c), esperado) << k.nome << " fill " << estilo << " at " << r << "," << c;
                }
        }
    }
    Selecionar(2, 3, 4, 1);
    g.SetFillStyle(CMSHFlexGrid::FILL_REPEAT);
    g.SetCellBold(true);
    g.SetFillStyle(CMSHFlexGrid::FILL_SINGLE);
    g.SetCellBold(false);
    EXPECT_FALSE(g.GetCellBold());
    EXPECT_TRUE(g.GetCellBold(3, 2)) << "clearing the current cell leaves the rest";
}

TEST_F(Grade, DefaultColoursDependOnTheKindOfCell) {
    g.SetFixedBackColor(cores::rgb(192, 216, 192));
    g.SetBackColor(cores::rgb(255, 255, 255));
    EXPECT_EQ(g.GetCellBackColor(0, 3), cores::rgb(192, 216, 192));
    EXPECT_EQ(g.GetCellBackColor(3, 0), cores::rgb(192, 216, 192));
    EXPECT_EQ(g.GetCellBackColor(3, 3), cores::rgb(255, 255, 255));
    // Black has the value 0, so the grid cannot use 0 as its mark for a cell with no colour of its
    // own.
    g.SetCellBackColor(3, 3, 0);
    EXPECT_EQ(g.GetCellBackColor(3, 3), 0u) << "black is a colour, not the default";
    g.SetColor18(cores::rgb(1, 2, 3));
    EXPECT_EQ(g.GetColor18(), cores::rgb(1, 2, 3));
    // Clearing drops the cell's own colour and text, so the general background shows again, but
    // the number of rows stays.
    g.ClearCells();
    EXPECT_EQ(g.GetCellBackColor(3, 3), cores::rgb(255, 255, 255));
    EXPECT_EQ(g.GetCellText(3, 3), "");
    EXPECT_EQ(g.GetRows(), 6);
}

TEST_F(Grade, CustomSortAsksCompareRowsAndMovesWholeRows) {
    // Indexed by row, so the first entry stands for the header row and is never written. Rows 2
    // and 5 hold the same value to show that the sort is stable.
    const char* valores[] = {"", "1.234,5", "12,75", "99.000", "0,1", "12,75"};
    for (long r = 1; r < 6; ++r) g.SetCellText(r, 3, valores[r]);
    // Row 3 holds the largest value and ends up in row 1, where the bold is looked for after the
    // sort.
    g.SetCellBold(3, 1, true); // travels with its row
    // Descending by the Brazilian number of column 3, as the Pareto views do.
    QObject::connect(&g, &CMSHFlexGrid::CompareRows, [this](long a, long b, short* pCmp) {
        auto valor = [this](long r) {
            std::string t = g.GetCellText(r, 3), s;
            // Drops the thousands dots and turns the comma into a point: "1.234,5" becomes
            // "1234.5" and "99.000" becomes "99000". Read without this, "99.000" would count as 99
            // and fall below 1234.5.
            for (char ch : t) if (ch != '.') s += ch == ',' ? '.' : ch;
            return std::stod(s);
        };
        // A positive answer puts row a after row b, so answering 1 when a is smaller gives
        // descending order. 0 leaves the two rows as they were.
        double va = valor(a), vb = valor(b);
        *pCmp = va < vb ? 1 : (va > vb ? -1 : 0);
    });
    Selecionar(1, 3, 5, 3);
    g.SetSort(CMSHFlexGrid::SORT_CUSTOM);
    std::vector<std::string> coluna, primeira;
    for (long r = 1; r < 6; ++r) {
        coluna.push_back(g.GetCellText(r, 3));
        primeira.push_back(g.GetCellText(r, 1));
    }
    EXPECT_EQ(coluna, (std::vector<std::string>{"99.000", "1.234,5", "12,75", "12,75", "0,1"}));
    EXPECT_EQ(primeira, (std::vector<std::string>{"3.1", "1.1", "2.1", "5.1", "4.1"})) << "equal rows keep their order";
    EXPECT_TRUE(g.GetCellBold(1, 1));
    EXPECT_EQ(g.GetCellText(0, 3), "0.3") << "the fixed row never moves";
}

// A sort number and the column expected from top to bottom, starting at the first scrollable row.
struct CasoOrdem {
    short nOrdem;
    std::vector<std::string> esperado;
};

TEST_F(Grade, BuiltInSortsOrderTheSelectedRowsByTheSelectedColumns) {
    const char* textos[] = {"", "b", "10", "A", "9", "a"};
    const CasoOrdem casos[] = {
        {1, {"9", "10", "A", "a", "b"}}, // generic: numbers first, by value
        {2, {"b", "A", "a", "10", "9"}},
        {3, {"b", "A", "a", "9", "10"}}, // numeric: texts count as 0, kept in order
        {7, {"10", "9", "A", "a", "b"}}, // text, case counts
        {8, {"b", "a", "A", "9", "10"}},
    };
    for (const CasoOrdem& k : casos) {
        // The texts are written again for every case, because the place of equal texts depends on
        // the order before the sort. "A" starts above "a", so the generic and numeric sorts, which
        // take them as equal, keep "A" first in both directions.
        for (long r = 1; r < 6; ++r) g.SetCellText(r, 2, textos[r]);
        Selecionar(1, 2, 5, 2);
        g.SetSort(k.nOrdem);
        std::vector<std::string> obtido;
        for (long r = 1; r < 6; ++r) obtido.push_back(g.GetCellText(r, 2));
        EXPECT_EQ(obtido, k.esperado) << "sort " << k.nOrdem;
    }
    // Only the selected rows move.
    for (long r = 1; r < 6; ++r) g.SetCellText(r, 2, textos[r]);
    // Row 1 holds "b" and row 4 holds "9". Had the sort taken the whole column they would have
    // become "10" and "a", so finding them unchanged shows that it stayed within rows 2 and 3.
    Selecionar(2, 2, 3, 2);
    g.SetSort(7);
    EXPECT_EQ(g.GetCellText(1, 2), "b");
    EXPECT_EQ(g.GetCellText(2, 2), "10");
    EXPECT_EQ(g.GetCellText(3, 2), "A");
    EXPECT_EQ(g.GetCellText(4, 2), "9");
}

TEST_F(Grade, AddRowAndRemoveRow) {
    // Tabs split the text into cells from column 0 on, and spaces are kept as they are. Without an
    // index the row goes to the end; columns that get no text are empty.
    g.AddRow(" \t   6");
    ASSERT_EQ(g.GetRows(), 7);
    EXPECT_EQ(g.GetCellText(6, 0), " ");
    EXPECT_EQ(g.GetCellText(6, 1), "   6");
    EXPECT_EQ(g.GetCellText(6, 2), "");
    g.AddRow("a\tb\tc\td\te\textra", 2); // texts beyond the last column are dropped
    ASSERT_EQ(g.GetRows(), 8);
    EXPECT_EQ(g.GetCellText(2, 0), "a");
    EXPECT_EQ(g.GetCellText(2, 4), "e");
    EXPECT_EQ(g.GetCellText(3, 1), "2.1") << "later rows move down";
    // An index past the end appends the row instead of failing, so it becomes row 8.
    g.AddRow(QString::asprintf(" \t%4d", 8), 99);
    EXPECT_EQ(g.GetRows(), 9);
    EXPECT_EQ(g.GetCellText(8, 1), "   8");

    EXPECT_FALSE(g.RemoveRow(0)) << "fixed rows stay";
    EXPECT_FALSE(g.RemoveRow(9));
    EXPECT_TRUE(g.RemoveRow(2));
    EXPECT_EQ(g.GetRows(), 8);
    EXPECT_EQ(g.GetCellText(2, 1), "2.1") << "later rows move up";
    // The first row added was pushed from 6 to 7 by the insertion at 2, and the removal brings it
    // back to 6.
    EXPECT_EQ(g.GetCellText(6, 1), "   6");
}

// A merge mode, whether columns 1 and 2 may merge, the cell asked about and the first and last row
// of its block, both included. A cell that joins nothing has r0 and r1 equal to its own row.
struct CasoMescla {
    short nModo;
    bool bColuna1, bColuna2;
    long r, c;
    long r0, r1; // expected vertical extent of the block
};

TEST_F(Grade, MergedCellsJoinEqualNeighboursByMode) {
    g.SetRows(8);
    // Column 1: a product name on three rows; column 2 a unit repeated across two products.
    const char* nomes[] = {"Produtos", "", "Soja", "Soja", "Soja", "Milho", "Milho", ""};
    const char* unidades[] = {"Unid.", "", "t", "t", "t", "t", "kg", ""};
    for (long r = 0; r < 8; ++r) {
        g.SetCellText(r, 1, nomes[r]);
        g.SetCellText(r, 2, unidades[r]);
    }
    const CasoMescla casos[] = {
        {CMSHFlexGrid::MERGE_RESTRICT_COLUMNS, true, false, 3, 1, 2, 4},
        {CMSHFlexGrid::MERGE_RESTRICT_COLUMNS, true, false, 5, 1, 5, 6},
        {CMSHFlexGrid::MERGE_RESTRICT_COLUMNS, true, false, 7, 1, 7, 7}, // empty cells stay apart
        {CMSHFlexGrid::MERGE_RESTRICT_COLUMNS, true, false, 3, 2, 3, 3}, // column 2 not allowed
        {CMSHFlexGrid::MERGE_RESTRICT_COLUMNS, true, true, 4, 2, 2, 4},  // restricted by column 1
        {CMSHFlexGrid::MERGE_FREE, true, true, 4, 2, 2, 5},              // free: "t" runs on
        {CMSHFlexGrid::MERGE_NEVER, true, true, 3, 1, 3, 3},
        {CMSHFlexGrid::MERGE_RESTRICT_ROWS, true, true, 3, 1, 3, 3},     // rows only
    };
    for (const CasoMescla& k : casos) {
        // Every case sets the mode and both column flags, so none depends on the one before. In
        // column 2 the "t" covers rows 2 to 5 when merging is free, but stops at row 4 when
        // restricted, because column 1 changes there from "Soja" to "Milho".
        g.SetMergeCells(k.nModo);
        g.SetMergeAllowed(1, k.bColuna1);
        g.SetMergeCol(2, k.bColuna2);
        long r0, c0, r1, c1;
        g.GetMergedRange(k.r, k.c, r0, c0, r1, c1);
        EXPECT_EQ(r0, k.r0) << "mode " << k.nModo << " cell " << k.r << "," << k.c;
        EXPECT_EQ(r1, k.r1) << "mode " << k.nModo << " cell " << k.r << "," << k.c;
        EXPECT_EQ(c0, k.c);
        EXPECT_EQ(c1, k.c);
    }
    // A fixed row never joins a scrollable one, and rows merge sideways when allowed.
    g.SetMergeCells(CMSHFlexGrid::MERGE_FREE);
    // Row 1 becomes fixed and gets the same text as row 2 below it. Column 1 may still merge from
    // the last case, so only the border between fixed and scrollable rows keeps the block starting
    // at 2.
    g.SetFixedRows(2);
    g.SetCellText(1, 1, "Soja");
    long r0, c0, r1, c1;
    g.GetMergedRange(2, 1, r0, c0, r1, c1);
    EXPECT_EQ(r0, 2);
    g.SetCellText(0, 3, "ano 1");
    g.SetCellText(0, 4, "ano 1");
    // Columns 3 and 4 of the header now hold equal texts, so asking about column 4 must give a
    // block that starts at column 3.
    g.SetMergeRow(0, true);
    g.GetMergedRange(0, 4, r0, c0, r1, c1);
    EXPECT_EQ(c0, 3);
    EXPECT_EQ(c1, 4);
}

TEST_F(Grade, SizesAreTwipsAndTheCellRectangleFollowsThem) {
    g.SetColWidth(0, 200);
    g.SetColWidth(1, 3200);
    g.SetColWidth(2, 1000);
    EXPECT_EQ(g.GetColWidth(1), 3200);
    EXPECT_EQ(g.GetColWidth(4), 960) << "the default width";
    const long h0 = g.GetRowHeight(0);
    EXPECT_GT(h0, 0);
    g.SetRowHeight(0, 2 * h0);
    EXPECT_EQ(g.GetRowHeight(0), 2 * h0);
    g.SetRow(2);
    g.SetCol(2);
    // The cell rectangle is measured from the grid's outer corner, so the frame's thickness has to
    // be added to the expected position.
    const int frame = g.viewport()->x();
    // Columns 0 and 1 take 200 + 3200 = 3400 twips before column 2. Above row 2 stand the doubled
    // row 0 and one plain row, three heights in all. The tolerance absorbs the rounding between
    // twips and pixels.
    EXPECT_NEAR(g.GetCellLeft(), g.PixelsParaTwipsX(frame) + 3400, 30);
    EXPECT_NEAR(g.GetCellTop(), g.PixelsParaTwipsY(g.viewport()->y()) + 3 * h0, 30);
    EXPECT_EQ(g.GetCellWidth(), 1000);
    EXPECT_EQ(g.GetCellHeight(), h0);

    // The minimum also raises rows that were never sized, here row 3.
    g.SetRowHeightMin(600);
    EXPECT_EQ(g.GetRowHeight(3), 600);
    g.SetRowHeight(3, 0);
    EXPECT_EQ(g.GetRowHeight(3), 0) << "height 0 hides the row despite the minimum";
    g.SetColWidth(3, 0);
    g.SetCol(2);
    Tecla(Qt::Key_Right);
    EXPECT_EQ(g.GetCol(), 4) << "arrows skip hidden columns";
}

TEST_F(Grade, UsersWidenColumnsOnlyWithOption52) {
    g.show();
    g.SetColWidth(1, 1440);
    // The press has to land in the header row, at half its height, and on the right edge of column
    // 1, the place from which a column is dragged wider.
    const int y = g.TwipsParaPixelsY(g.GetRowHeight(0)) / 2 + g.viewport()->y();
    const int borda = g.viewport()->x() + g.TwipsParaPixelsX(g.GetColWidth(0) + 1440);
    // Option 0 has to come first: it leaves the width at 1440, which the second pass takes as its
    // starting width and as the place of the edge.
    for (long opcao : {0L, 1L}) {
        g.SetOption52(opcao);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(borda, y));
        // Built by hand because a move names no button of its own but must report the left one as
        // held, otherwise it would not count as a drag.
        QMouseEvent mov(QEvent::MouseMove, QPointF(borda + 48 - g.viewport()->x(), y - g.viewport()->y()),
                        g.viewport()->mapToGlobal(QPointF(borda + 48, y)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(g.viewport(), &mov);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(borda + 48, y));
        if (opcao == 0) { EXPECT_EQ(g.GetColWidth(1), 1440); }
        else EXPECT_NEAR(g.GetColWidth(1), 1440 + g.PixelsParaTwipsX(48), 20);
    }
}

TEST_F(Grade, MouseEventsAndSelection) {
    g.show();
    g.SetFixedCols(2);
    eventos.clear();
    // Found before the press, since finding the centre moves the current cell for a moment. The
    // same point is later compared with the position MouseDown reported.
    const QPoint p = Centro(3, 3);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, p);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, p);
    // The press is reported first, while the old cell is still current, then the cell changes, and
    // Click comes with the release. The cell left is (1, 2) because two fixed columns had pushed
    // the current cell to column 2.
    EXPECT_EQ(eventos, (std::vector<std::string>{"D10", "L1,2", "E3,3", "C3,3"}));
    EXPECT_EQ(xDown, p.x());
    EXPECT_EQ(yDown, p.y());

    eventos.clear();
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Centro(4, 4), Qt::ShiftModifier);
    EXPECT_EQ(eventos, (std::vector<std::string>{"D21"})) << "a right press moves nothing";

    // The current cell stays at (3, 3) as the anchor, and only the far corner follows the press to
    // (5, 4).
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Centro(5, 4), Qt::ShiftModifier);
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_EQ(g.GetRowSel(), 5);
    EXPECT_EQ(g.GetColSel(), 4) << "shift extends the selection";

    // The current cell goes to the first scrollable row of that column and the far corner to the
    // last row, so the header itself is never current.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Centro(0, 4));
    EXPECT_EQ(g.GetRow(), 1);
    EXPECT_EQ(g.GetCol(), 4);
    EXPECT_EQ(g.GetRowSel(), 5) << "a header cell selects its column";

    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Centro(2, 1));
    EXPECT_EQ(g.GetRow(), 2);
    EXPECT_EQ(g.GetCol(), 2);
    EXPECT_EQ(g.GetColSel(), 4) << "a fixed column cell selects its row";
}

TEST_F(Grade, KeysMoveTheCurrentCellAndScroll) {
    // Small enough that 40 rows do not fit, which the scrolling checks below depend on.
    g.resize(300, 120);
    g.show();
    g.SetRows(40);
    g.SetFixedCols(2);
    g.SetRow(1);
    g.SetCol(3);
    eventos.clear();
    Tecla(Qt::Key_Home);
    EXPECT_EQ(g.GetCol(), 2);
    Tecla(Qt::Key_Left);
    EXPECT_EQ(g.GetCol(), 2) << "fixed columns are never current";
    Tecla(Qt::Key_Up);
    EXPECT_EQ(g.GetRow(), 1);
    Tecla(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g.GetCol(), 2);
    EXPECT_EQ(g.GetColSel(), 3);
    // Of the four keys only Home moved the current cell. Left and Up were already at the limit,
    // and Right with shift moved just the far corner.
    EXPECT_EQ(eventos, (std::vector<std::string>{"L1,3", "E1,2"}));
    // Twenty steps from row 1 end on row 21, beyond what the small window shows, so the grid has
    // to scroll along.
    for (int i = 0; i < 20; ++i) Tecla(Qt::Key_Down);
    EXPECT_EQ(g.GetRow(), 21);
    EXPECT_GT(g.GetTopRow(), 1) << "the current cell is kept in view";
    Tecla(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.GetRow(), 39);
    EXPECT_EQ(g.GetCol(), 4);
    g.SetRow(0); // a header cell, as the code formats it
    Tecla(Qt::Key_Down);
    EXPECT_EQ(g.GetRow(), 1) << "from a fixed row the first step enters the scrollable ones";
    // Sent without the helper because the event must carry its text and be looked at afterwards:
    // left unaccepted, it can pass on to the parent.
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, {}, "a");
    QApplication::sendEvent(&g, &letra);
    EXPECT_FALSE(letra.isAccepted()) << "typing goes on to the window";
}

TEST_F(Grade, TopRowScrollsClampsAndReportsScrolled) {
    g.resize(300, 120);
    g.show();
    g.SetRows(40);
    eventos.clear();
    g.SetTopRow(10);
    EXPECT_EQ(g.GetTopRow(), 10);
    g.SetTopRow(10);
    g.SetTopRow(0);
    EXPECT_EQ(g.GetTopRow(), 1) << "fixed rows never scroll";
    g.SetTopRow(39);
    EXPECT_LT(g.GetTopRow(), 39) << "the last page stays full";
    // The scroll bar counts from 0 at the first scrollable row, so with one fixed row its value is
    // the top row less 1.
    EXPECT_EQ(g.GetTopRow() - 1, g.verticalScrollBar()->value());
    // Going to 10, back to 1 and on to the last page makes three events; asking for 10 a second
    // time scrolls nothing and reports nothing.
    EXPECT_EQ(eventos.size(), 3u);
    g.SetCols(12);
    g.SetRow(5);
    g.SetCol(4);
    const long esquerdaAntes = g.GetCellLeft(), topoAntes = g.GetCellTop();
    // With column 3 first after the fixed one, columns 1 and 2 are scrolled out. Each has the
    // default 960 twips, so the current cell moves left by 1920 and keeps its top.
    g.SetLeftCol(3);
    EXPECT_EQ(g.GetLeftCol(), 3);
    EXPECT_NEAR(g.GetCellLeft(), esquerdaAntes - 2 * 960, 30) << "the cell rectangle follows the scrolling";
    EXPECT_EQ(g.GetCellTop(), topoAntes);
    g.verticalScrollBar()->setValue(5);
    EXPECT_EQ(g.GetTopRow(), 6) << "the scroll bar moves the grid";
}

// Counts the paints of a widget.
class ContaPinturas : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        // Returning false lets the event go on to the widget, so counting does not stop the
        // painting.
        return false;
    }
};

TEST_F(Grade, RedrawOffDefersPaintAndScrollBarsToTheEnd) {
    g.resize(300, 120);
    g.show();
    ContaPinturas pinturas;
    g.viewport()->installEventFilter(&pinturas);
    // Lets the paints caused by showing the window happen before the counter is set to zero.
    QCoreApplication::processEvents();
    const int antes = g.verticalScrollBar()->maximum();
    pinturas.n = 0;
    g.SetRedraw(false);
    g.SetRows(200);
    // Three changes on each of 199 rows, nearly six hundred in all, must end in a single paint
    // once redraw is on again.
    for (long r = 1; r < 200; ++r) {
        g.SetRow(r);
        g.SetText("1,0");
        g.SetCellBackColor(cores::rgb(230, 230, 230));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(pinturas.n, 0);
    // The grid already has 200 rows, yet the range of the scroll bar still belongs to the old
    // shape. It is brought up to date only when redraw returns.
    EXPECT_EQ(g.verticalScrollBar()->maximum(), antes);
    g.SetRedraw(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(pinturas.n, 1);
    EXPECT_GT(g.verticalScrollBar()->maximum(), 150);
}

TEST_F(Grade, FontNameComesFromTheGrid) {
    QFont f("DejaVu Sans", 9);
    g.setFont(f);
    EXPECT_EQ(g.GetFont().GetName(), f.family().toStdString());
    COleFont outra = g.GetFont();
    outra.SetBold(true);
    // The font read from the grid goes back with bold on, and the change must reach the widget's
    // own QFont, which the grid paints with.
    g.SetFont(outra);
    EXPECT_TRUE(g.font().bold());
}

// What the grid paints: a coloured cell shows its colour, a merged block has no line inside.
TEST_F(Grade, PaintsColoursAndMergedBlocks) {
    // Without a frame the viewport starts at the grid's corner, so rows can be counted from pixel
    // 0 of the picture.
    g.setFrameShape(QFrame::NoFrame);
    g.show();
    g.SetGridColor(cores::rgb(0, 0, 0));
    g.SetBackColor(cores::rgb(255, 255, 255));
    g.SetCellBackColor(2, 3, cores::rgb(100, 179, 255));
    // With no text in it, the middle pixel of the cell can only show the background.
    g.SetCellText(2, 3, "");
    for (long r = 3; r <= 4; ++r) g.SetCellText(r, 2, "Soja");
    g.SetMergeCells(CMSHFlexGrid::MERGE_RESTRICT_COLUMNS);
    g.SetMergeAllowed(2, true);
    // Takes the current cell away from the cells whose pixels are read, so no selection mark can
    // change their colour.
    g.SetRow(5);
    g.SetCol(4);
    QImage img = g.grab().toImage();
    const QPoint cor = Centro(2, 3);
    EXPECT_EQ(img.pixelColor(cor), QColor(100, 179, 255));
    // The border between rows 3 and 4: a black line in column 1, none in merged column 2.
    const int yBorda = g.TwipsParaPixelsY(g.GetRowHeight(0)) * 4 - 1;
    // Twenty pixels to the side of the centre, because the merged block's own text may be drawn
    // across this height.
    const int x1 = Centro(3, 1).x() + 20, x2 = Centro(3, 2).x() + 20;
    EXPECT_EQ(img.pixelColor(x1, yBorda), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(x2, yBorda), QColor(255, 255, 255));
}

} // namespace

namespace {

// Scrolled sideways, the fixed columns and their header keep their cells: each fixed cell ends
// at its own edge, not at the left edge of the first column shown after the scroll.
TEST_F(Grade, FixedColumnsStayPaintedWhenScrolledSideways) {
    g.setFrameShape(QFrame::NoFrame);
    g.resize(300, 200);
    g.SetRows(3);
    g.SetCols(12);
    g.SetFixedCols(2);
    // Twelve columns this wide go far beyond the 300 pixels of the window, which leaves room to
    // bring column 8 to the front.
    for (long c = 0; c < 12; ++c) g.SetColWidth(c, 1134);
    g.SetFixedBackColor(cores::rgb(157, 201, 236));
    g.SetBackColor(cores::rgb(255, 255, 255));
    g.show();
    g.SetLeftCol(8);
    // Had the grid clamped the scroll to an earlier column, the pixels read below would say
    // nothing about this case, so the test stops here.
    ASSERT_EQ(g.GetLeftCol(), 8);
    const QImage img = g.grab().toImage();
    // Row 0 is the header and rows 1 and 2 are scrollable, so both the corner and the side band
    // are checked in each fixed column.
    for (long r : {0L, 1L, 2L})
        for (long c : {0L, 1L}) EXPECT_EQ(img.pixelColor(Centro(r, c)), QColor(157, 201, 236)) << r << "," << c;
    // The first scrolled-in column starts right after the fixed band.
    EXPECT_EQ(img.pixelColor(Centro(1, 8)), QColor(255, 255, 255));
}

} // namespace

namespace {

// The height a row's texts need: the tallest visible cell, its text wrapped in its column (a
// merged block in the block's width) only while word wrap is on.
TEST_F(Grade, RowTextHeightIsTheTallestWrappedCell) {
    g.SetRows(2);
    g.SetCols(4);
    for (long c = 0; c < 4; ++c) {
        g.SetCellText(0, c, "");
        g.SetColWidth(c, 600);
    }
    const QFontMetrics fm(g.font(), g.viewport());
    // Turns the height into a number of text lines: twips to pixels, less 2 pixels of margin,
    // divided by the font's line spacing. The 0.35 allowed in the checks covers rounding and
    // spacing, but is too little to mistake one count of lines for the next.
    auto linhas = [&] { return double(g.TwipsParaPixelsY(g.AlturaTextoLinha(0)) - 2) / fm.lineSpacing(); };
    EXPECT_EQ(g.AlturaTextoLinha(0), 0) << "no text";

    g.SetCellText(0, 1, "Ano");
    EXPECT_NEAR(linhas(), 1, 0.35);
    // Three words that fit one by one in the column, not two together.
    g.SetCellText(0, 2, "Mmmm Mmmm Mmmm");
    // Room for one word plus 8 pixels, less than a second word needs, so with word wrap on the
    // three words must take three lines.
    g.SetColWidth(2, g.PixelsParaTwipsX(fm.horizontalAdvance("Mmmm") + 8));
    EXPECT_NEAR(linhas(), 1, 0.35) << "word wrap off: one line";
    g.SetWordWrap(true);
    EXPECT_NEAR(linhas(), 3, 0.35);
    // Bold words are wider: the same text needs no fewer lines.
    g.SetCellBold(0, 2, true);
    EXPECT_GE(linhas(), 2.65);
    g.SetCellBold(0, 2, false);

    // Joined with its equal neighbour the text has twice the width.
    g.SetCellText(0, 3, "Mmmm Mmmm Mmmm");
    // Both columns get the same width, so the joined block fits two words on its first line and
    // the third word goes to a second one.
    g.SetColWidth(3, g.GetColWidth(2));
    g.SetMergeCells(CMSHFlexGrid::MERGE_FREE);
    g.SetMergeRow(0, true);
    EXPECT_NEAR(linhas(), 2, 0.35);
    g.SetMergeRow(0, false);

    // A hidden column counts for nothing.
    g.SetColWidth(2, 0);
    g.SetColWidth(3, 0);
    EXPECT_NEAR(linhas(), 1, 0.35);
    EXPECT_EQ(g.AlturaTextoLinha(1), g.AlturaTextoLinha(0)) << "the fixture's one-line texts";
    EXPECT_EQ(g.AlturaTextoLinha(7), 0) << "no such row";
}

} // namespace
