#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "KlerkaFixture.h"
#include "app/EnterPaswordForm.h"
#include "platform/ui/Grid.h"
#include <QComboBox>
#include <QHeaderView>

namespace {

// The clients list the main window's "Klienti" button opens, shown.
Tn_klientSaraksts* klientuSaraksts(testlib::WindowDriver& klerks, TMainForm& galvenais) {
    klerks.on(&galvenais).press(QStringLiteral("btKlienti"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = dynamic_cast<Tn_klientSaraksts*>(w); s && s->isVisible()) {
            testlib::showAndSettle(s);
            return s;
        }
    return nullptr;
}

} // namespace

// A column widened in the clients list while working in Latvian, then a login in English chosen in the
// login dialog, as a clerk of another language signs in at the same workstation: the list keeps the
// width the clerk set, with the English titles; back in Latvian, the width is still there.
TEST_F(KlerkaDiena, ColumnWidthSetInLatvianHoldsAfterAnEnglishLogin) {
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Bazes"), true);
        r.writeString(QStringLiteral("FIRMA"), z->tdb.path());
    }
    Galvenais();
    Tn_klientSaraksts* s = klientuSaraksts(klerks, *forma);
    ASSERT_TRUE(s);
    ui::Grid* g = s->findChild<ui::Grid*>(QStringLiteral("grdKlienti"));
    ASSERT_TRUE(g);
    const QString lauks = g->columnField(1);
    const QString latviski = g->columns()[1].title;
    const int platums = g->columns()[1].width + 73;
    g->horizontalHeader()->resizeSection(g->horizontalHeader()->logicalIndex(1), platums);
    forma.reset(); // the program ends: its windows keep their layouts

    struct Pieteiksanas {
        int valoda; // in the login dialog's language box
        bool anglu;
    };
    for (const Pieteiksanas p : {Pieteiksanas{1, true}, Pieteiksanas{0, false}}) {
        SCOPED_TRACE(p.valoda);
        {
            TEnterPasword login(nullptr);
            login.cmbDatuBaze->setCurrentIndex(login.cmbDatuBaze->findText(QStringLiteral("FIRMA")));
            login.cmbLanguage->setCurrentIndex(p.valoda);
        }
        Galvenais();
        s = klientuSaraksts(klerks, *forma);
        ASSERT_TRUE(s);
        g = s->findChild<ui::Grid*>(QStringLiteral("grdKlienti"));
        EXPECT_EQ(g->columnField(1), lauks);
        EXPECT_EQ(g->columns()[1].width, platums);
        // the titles are the login's language, not those of the language the width was set in
        EXPECT_EQ(g->columns()[1].title != latviski, p.anglu) << g->columns()[1].title.toStdString();
        forma.reset();
    }
}
