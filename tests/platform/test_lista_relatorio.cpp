// The report-view list control: columns with their titles, alignments and widths, a column
// inserted between others moving their texts along, rows and their cells, and indices outside
// the list answered without harm.
#include "platform/Dialogo.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Linha(const CListCtrl& l, int i) {
    std::vector<std::string> r;
    for (int c = 0; c < l.GetColumnCount(); ++c) r.push_back(l.GetItemText(i, c));
    return r;
}

TEST(ListaRelatorio, ColumnsRowsAndAColumnInsertedBetween) {
    QTreeWidget arvore;
    CListCtrl l;
    l.Attach(&arvore);
    EXPECT_EQ(l.InsertColumn(0, "Item", LVCFMT_LEFT, 140), 0);
    EXPECT_EQ(l.InsertColumn(1, "Valor", LVCFMT_RIGHT, 120), 1);
    EXPECT_EQ(l.GetColumnCount(), 2);
    EXPECT_FALSE(arvore.rootIsDecorated());
    EXPECT_FALSE(arvore.header()->sectionsClickable());
    EXPECT_EQ(arvore.selectionMode(), QAbstractItemView::SingleSelection);

    EXPECT_EQ(l.InsertItem(0, "Terreno"), 0);
    EXPECT_EQ(l.InsertItem(5, "Enxoval"), 1); // past the end: appended
    EXPECT_EQ(l.InsertItem(1, "Equipamentos"), 1);
    EXPECT_TRUE(l.SetItemText(0, 1, "50.000,00"));
    EXPECT_TRUE(l.SetItemText(2, 1, "0,00"));
    EXPECT_EQ(l.GetItemCount(), 3);

    // A column between the two: the values move one column to the right, with their alignment.
    EXPECT_EQ(l.InsertColumn(1, "Unid.", LVCFMT_CENTER, 40), 1);
    EXPECT_EQ(Linha(l, 0), (std::vector<std::string>{"Terreno", "", "50.000,00"}));
    EXPECT_EQ(Linha(l, 1), (std::vector<std::string>{"Equipamentos", "", ""}));
    EXPECT_EQ(Linha(l, 2), (std::vector<std::string>{"Enxoval", "", "0,00"}));
    EXPECT_EQ(arvore.headerItem()->text(2).toStdString(), "Valor");
    struct Coluna {
        int nFormato, nLargura;
    } colunas[] = {{LVCFMT_LEFT, 140}, {LVCFMT_CENTER, 40}, {LVCFMT_RIGHT, 120}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(l.GetColumnFormat(c), colunas[c].nFormato);
        EXPECT_EQ(l.GetColumnWidth(c), colunas[c].nLargura);
        EXPECT_TRUE(arvore.topLevelItem(0)->textAlignment(c) & arvore.headerItem()->textAlignment(c));
    }

    // Outside the list: nothing changes and nothing is read.
    EXPECT_FALSE(l.SetItemText(3, 0, "x"));
    EXPECT_FALSE(l.SetItemText(0, 3, "x"));
    EXPECT_FALSE(l.SetItemText(-1, 0, "x"));
    EXPECT_EQ(l.GetItemText(7, 0), "");
    EXPECT_EQ(l.GetItemText(0, -1), "");
    EXPECT_EQ(l.InsertItem(-1, "x"), -1);
    EXPECT_EQ(l.InsertColumn(-1, "x"), -1);
    EXPECT_TRUE(l.DeleteAllItems());
    EXPECT_EQ(l.GetItemCount(), 0);
    EXPECT_EQ(l.GetColumnCount(), 3);
    l.Detach();
}

TEST(ListaRelatorio, WithoutAListNothingHappens) {
    CListCtrl l;
    EXPECT_EQ(l.InsertColumn(0, "Item"), -1);
    EXPECT_EQ(l.InsertItem(0, "Terreno"), -1);
    EXPECT_FALSE(l.SetItemText(0, 0, "x"));
    EXPECT_EQ(l.GetItemCount(), 0);
    EXPECT_FALSE(l.DeleteAllItems());
}

} // namespace
