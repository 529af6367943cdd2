// The goods window's article commands, the box division and the list's default columns.
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesPogas.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Artikuli.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

void Tn_klprec::veidotPapildusKomandas() {
    QLineEdit* artikuls = KartesLauki.value(QStringLiteral("ARTIKULS"));
    Dotpdjoartikulu1un21 =
        precuDarbiba(artikuls, "Dotpdjoartikulu1un21", QStringLiteral("Dot pēdējo artikulu (1. un 2.)"));
    Artikulusaraksts2 = precuDarbiba(artikuls, "Artikulusaraksts2", QStringLiteral("Artikulu saraksts"));
    Atjaunot1 = precuDarbiba(grdN_KLPREC, "Atjaunot1", QStringLiteral("Atjaunot noklusētās kolonnas"));
    connect(Dotpdjoartikulu1un21, &QAction::triggered, this, [this] { Dotpdjoartikulu1un21Click(); });
    connect(Artikulusaraksts2, &QAction::triggered, this, [this] { Artikulusaraksts2Click(); });
    connect(Atjaunot1, &QAction::triggered, this, [this] { Atjaunot1Click(); });
    connect(shDalitAr, &QLineEdit::editingFinished, this, [this] { shDalitArExit(); });

    // Stays hidden, with no place of its own on the page, until Artikulusaraksts2Click positions
    // and shows it.
    DBPrecuArtikuluSaraksts = new QListWidget(tabDati);
    DBPrecuArtikuluSaraksts->setObjectName(QStringLiteral("DBPrecuArtikuluSaraksts"));
    DBPrecuArtikuluSaraksts->hide();
    // Clicking a row just closes the list; this connection copies nothing to the card.
    connect(DBPrecuArtikuluSaraksts, &QListWidget::itemClicked, DBPrecuArtikuluSaraksts, &QWidget::hide);
    connect(Lappuses, &QTabWidget::currentChanged, DBPrecuArtikuluSaraksts, &QWidget::hide);
    connect(Lappuses, &QTabWidget::currentChanged, this, [this] { RaditLoguVirsrakstu(); });
}

// The card must be open in either case. The right to edit covers new and stored goods alike, while
// the right to create goods covers just a card that is still new.
bool Tn_klprec::KarteLabojama() const {
    return KarteAtverta && (TiesLabotZovade || (Karte.jauna && TiesJaunaPrece));
}

void Tn_klprec::Dotpdjoartikulu1un21Click() {
    // Checked before either counter is touched, so a card that cannot be edited uses up no
    // article.
    if (!KarteLabojama()) return;
    // each counter moves on only when its article is handed out
    QString a1, a2;
    Get1AutoArtikuls(*Sesija.ZOVADE_DB, a1);
    // An empty result leaves the text already in the field.
    if (!a1.isEmpty()) KartesLauki.value(QStringLiteral("ARTIKULS"))->setText(a1);
    Get2AutoArtikuls(*Sesija.ZOVADE_DB, a2);
    if (!a2.isEmpty()) KartesLauki.value(QStringLiteral("ARTIKULS2"))->setText(a2);
}

void Tn_klprec::Artikulusaraksts2Click() {
    QLineEdit* artikuls = KartesLauki.value(QStringLiteral("ARTIKULS"));
    QLineEdit* gnos = KartesLauki.value(QStringLiteral("GNOS"));
    artikuls->setFocus();
    try {
        DBPrecuArtikuluSaraksts->clear();
        for (const auto& [a, n] : ArtikuluSaraksts(*Sesija.ZOVADE_DB, artikuls->text()))
            DBPrecuArtikuluSaraksts->addItem(a + QStringLiteral("   ") + n);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Artikulusaraksts2Click"), QString::fromUtf8(e.what()));
        // Leaves before the list is positioned and shown, so after a failed query a hidden list
        // stays hidden.
        return;
    }
    // over the card from the name field down, as wide as the name
    const QPoint p = gnos->mapTo(tabDati, QPoint(0, 0));
    // The list is at least 120 pixels high: on a page 500 high with the name field at 450, the 50
    // that remain become 120.
    DBPrecuArtikuluSaraksts->setGeometry(p.x(), p.y(), gnos->width(),
                                         std::max(120, tabDati->height() - p.y()));
    // Other controls on the page may be stacked above the list, so it is raised before it is
    // shown.
    DBPrecuArtikuluSaraksts->raise();
    DBPrecuArtikuluSaraksts->show();
}

// Divides the box quantity in SKKASTE by the typed divisor once editing of the divisor ends, and
// writes the result back to the same field.
void Tn_klprec::shDalitArExit() {
    if (!KarteLabojama()) return;
    QLineEdit* kaste = KartesLauki.value(QStringLiteral("SKKASTE"));
    const auto skKaste = core::parseNumber(kaste->text().trimmed());
    // a divisor that is no number (or beyond any box) is named to the clerk and divides nothing
    if (shDalitAr->text().trimmed().isEmpty() || !ui::fieldNumber(shDalitAr)) return;
    // A box quantity that cannot be read counts as 0. Without a result both fields stay as typed.
    const auto r = DalitKasti(skKaste.value_or(0), shDalitAr->text());
    if (!r) return;
    kaste->setText(core::shortestText(*r));
    // The divisor has to go after use: editingFinished can fire on Enter and again when focus
    // leaves, and a leftover value would divide the quantity twice. The second call then stops at
    // the blank check.
    shDalitAr->clear();
}

// The default columns go in first, so that the visibility loaded afterwards is applied to the new
// set; the goods list is refreshed last.
void Tn_klprec::Atjaunot1Click() {
    grdN_KLPREC->setColumns(NoklusetasKolonnas);
    IestatitCenuNosaukumus();
    IeladetKolonnuRedzamibu(grdN_KLPREC, 3, QStringLiteral("\\ZovadeKlasif"),
                            QStringLiteral("SelLaukuRinda"));
    AtjaunotPrecuSarakstu();
}
