/*
 * Builds an invoice report showing amounts in EUR and in the waybill's currency, and fills in what
 * its query cannot supply. The constructor sets up the query, the per-row currency fields, the
 * table and a summary band with named blank labels. FormasDala reads the waybill row, decides
 * whether the currency part is shown, captions it and hands over to the derived class through
 * Dala. Just before the summary band prints, kopsummas computes the currency totals and the
 * amounts in words. Element names looked up with el(), the rate Kurss and the flag Eiro tie these
 * steps together.
 */
#include "documents/izrakstisana/druka/ValutasRekins.h"

#include "common/data/Vaicajumi.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"

TValutasRekins::TValutasRekins(db::Connection& db, const QString& name, const QString& kolonnas,
                               const QString& daudzumaMaska)
    : TRekinuSaime(db, name) {
    KurssNoTabulas = true;
    // The fixed column list ends in a comma and `kolonnas` follows it, so the caller has to
    // continue the list: at least one column and no leading comma. PIECENOJ is a signed
    // percentage, and null counts as 0: with CENA 10, DAUDZUMS 3 and PIECENOJ -5, SUMMA is 30,
    // ATL_SUMMA -1.5 and AR_ATL_SUMMA 28.5. The extra condition keeps lines priced at zero off the
    // invoice.
    ReportSQL.setSelectSql(SaimesSql(
        QStringLiteral(
            "O_PAVOUT.DATUMS, O_PAVOUT.DAT_ATKR, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PRCOUT.ISPAVOUT, "
            "O_PRCOUT.CENA, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS SUMMA, "
            "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*COALESCE(O_PRCOUT.PIECENOJ,0)/100.00 ATL_SUMMA, "
            "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00) AR_ATL_SUMMA, "
            "O_PRCOUT.PIECENOJ, "
            "O_PRCOUT.DAUDZUMS, O_PRCOUT.NODOKLIS, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, "
            "N_KLPREC.MERVIENIBA, "
            "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.TELEFONS, N_KLIENT.REGNR, "
            "N_KLIENT.PVNKODS, N_KLIENT.FAKSS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, "
            "O_PAVOUT.KOMENTARS, O_PAVOUT.ADRESEFREE, O_PAVOUT.PZ_SERIJA, N_KLIENT.ISBANKA, N_KLIENT.KONTS, "
            "N_AGENTS.GNOS AGENTS, N_KLIENT.SANEMPERSONA, O_PAVOUT.ISAPMAKSVEIDS, O_PAVOUT.APMNOTEIKUMI, "
            "O_PAVOUT.APM_LIDZ, O_PAVOUT.PAVADZ_VAL, O_PRCOUT.PRECKOMENT, O_PAVOUT.ISMASINA, "
            "O_PAVOUT.SOFERIS, "
            "O_PAVOUT.INTRA_DARV, O_PAVOUT.ISNODALA, ") +
            kolonnas,
        QStringLiteral("AND O_PRCOUT.CENA <> 0")));
    ReportSQL.addCalcField(QStringLiteral("CenaValuta"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("SummaValuta"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShPrece"), db::FieldType::Text, 200);
    // Kurss is read for each row, not when the report is built, so it must hold the run's rate,
    // and not zero, before the query is read. It is the EUR value of one currency unit, hence the
    // division: 28.50 EUR at a rate of 0.95 gives 30.00. ShPrece is cut to the 200 characters
    // declared for the field.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        ds.field(u"CenaValuta").setValue(ds.field(u"CENA").asDouble() / Kurss);
        ds.field(u"SummaValuta").setValue(ds.field(u"AR_ATL_SUMMA").asDouble() / Kurss);
        ds.field(u"ShPrece").setValue(ds.field(u"PRECE").asString().left(200));
    };
    ReportSQL.setDisplayFormat(u"CenaValuta", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"SummaValuta", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", daudzumaMaska);
    ReportSQL.setDisplayFormat(u"AR_ATL_SUMMA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"PIECENOJ", QStringLiteral("#0"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"APM_LIDZ", QStringLiteral("dd.mm.yyyy"));
    // Adds up SummaValuta over the detail rows; kopsummas reads the result for the currency sum
    // without VAT.
    m_summaValuta = QuickRep1.addSum(QStringLiteral("vlSummaValutaSum"), QStringLiteral("SummaValuta"));

    const Qt::Alignment r = Qt::AlignRight;
    // The two currency columns carry element names so that FormasDala can caption them and switch
    // them off for a EUR waybill; the EUR columns stay and need none. In spite of its name,
    // vlCenaEUR shows the price in the waybill's currency. Renaming one here means changing the
    // lists in FormasDala too.
    Tabula = rep::addTable(QuickRep1,
                           {
                               {.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
                               {.caption = "Nosaukums", .field = "ShPrece", .width = 50, .stretch = true},
                               {.caption = "Daudz.", .field = "DAUDZUMS", .width = 14, .align = r},
                               {.caption = "Mērv", .field = "MERVIENIBA", .width = 10},
                               {.caption = "Cena",
                                .field = "CenaValuta",
                                .width = 18,
                                .align = r,
                                .name = "vlCenaEUR",
                                .captionName = "lbCenaEUR"},
                               {.caption = "Cena (EUR)", .field = "CENA", .width = 18, .align = r},
                               {.caption = "Atlaide %", .field = "PIECENOJ", .width = 13, .align = r},
                               {.caption = "Summa",
                                .field = "SummaValuta",
                                .width = 20,
                                .align = r,
                                .name = "vlSummaValuta",
                                .captionName = "lbSummaKolona"},
                               {.caption = "Summa EUR", .field = "AR_ATL_SUMMA", .width = 20, .align = r},
                           },
                           {});
    Tabula.detail->frame.bottom = true;
    RindasPiezimes(Tabula.detail);

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 42);
    s->frame.top = true;
    // Places a caption and, 56 to its right, its value. With a field name the value is bound to
    // the query; with nullptr it is a blank label that kopsummas fills by name. A block at x = 110
    // ends at 110 + 56 + 24 = 190, the width used for the full-width elements.
    auto kop = [&](const char* cap, const QString& capText, const char* name, const char* field, double x,
                   double y) {
        rep::Element* c = s->addLabel(QString::fromLatin1(cap), x, y, 55, 4.5, capText);
        c->font = f9;
        c->align = r | Qt::AlignTop;
        rep::Element* v =
            field ? s->addField(QString::fromLatin1(name), x + 56, y, 24, 4.5, QString::fromLatin1(field))
                  : s->addLabel(QString::fromLatin1(name), x + 56, y, 24, 4.5, QString());
        v->font = f9;
        v->align = r | Qt::AlignTop;
    };
    kop("lbSummaLVL", QStringLiteral("Summa (EUR):"), "DTBezPvnSumma", "BEZPVNSUMMA", 110, 1);
    kop("lbl18_LVL", QString(), "DTPvnSumma", "PVNSUMMA", 110, 5.5);
    kop("lbSummaArPVN", QStringLiteral("Summa ar PVN (EUR):"), "DTKopsumma", "KOPSUMMA", 110, 10);
    // The left block holds the same three figures in the waybill's currency, although the element
    // names say EUR.
    kop("lbSummaEUR", QString(), "vlSummaEUR", nullptr, 20, 1);
    kop("lbPVN_EUR", QString(), "vlPVN_EUR", nullptr, 20, 5.5);
    kop("lbSummaArPVN_EUR", QString(), "exprSumValuta", nullptr, 20, 10);
    s->addLabel(QStringLiteral("shSummaKonti"), 0, 27, 60, 4.5, QString())->font = f9;
    s->addLabel(QStringLiteral("shPVNKonti"), 60, 27, 60, 4.5, QString())->font = f9;
    s->addLabel(QStringLiteral("lbVardiCap"), 0, 16, 35, 4.5, QStringLiteral("Summa ar vārdiem :"))->font =
        f9;
    // shSumValuta is the main words line. shSumLVL is the second one, in EUR, and is enabled only
    // when the waybill has another currency.
    for (const auto& [nos, y] : {std::pair{"shSumValuta", 16.0}, std::pair{"shSumLVL", 21.0}}) {
        rep::Element* v = s->addLabel(QString::fromLatin1(nos), 36, y, 154, 4.5, QString());
        v->font = b9;
        v->stretch = true;
    }
    rep::Element* k =
        s->addField(QStringLiteral("DTKomentars"), 0, 32, 190, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;
    // The remark is placed but switched off, so KOMENTARS prints only if other code enables this
    // element.
    k->enabled = false;
    // The totals wait until this point because they use the sum gathered from the detail rows,
    // which is not complete any earlier.
    s->beforePrint = [this] {
        kopsummas();
        return true;
    };
}

// Both labels are created blank; whoever calls this has to fill TitleTXT and QRDBText4 by name.
rep::Band* TValutasRekins::VirsrakstaJosla(double augstums) {
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), augstums);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    virs->font = rep::defaultFont(13, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* d = t->addLabel(QStringLiteral("QRDBText4"), 0, 8, 190, 5, QString());
    d->font = rep::defaultFont(9);
    d->align = Qt::AlignHCenter | Qt::AlignTop;
    return t;
}

void TValutasRekins::FormasDala() {
    const QString valuta = rinda("PAVADZ_VAL").toString().trimmed();
    // A blank currency counts as EUR. Eiro also steers Vardiem, so this must run before the
    // summary band prints.
    Eiro = valuta.isEmpty() || valuta == QLatin1String("EUR");
    const QString likme = core::shortestText(DefPvn());
    const bool pvn = rinda("PVNSUMMA").toDouble() != 0;
    // A EUR invoice names the default rate even when its VAT is zero, while a currency invoice
    // without VAT says 0%. With a default rate of 21 and PVNSUMMA 0, the caption is "PVN 21%
    // (EUR):" for EUR and "PVN 0% (EUR):" otherwise.
    el("lbl18_LVL")->caption = Eiro || pvn ? QStringLiteral("PVN ") + likme + QStringLiteral("% (EUR):")
                                           : QStringLiteral("PVN 0% (EUR):");
    // Set in both directions, so the outcome does not depend on an earlier state of the elements.
    for (const char* e :
         {"lbCenaEUR", "vlCenaEUR", "lbSummaKolona", "vlSummaValuta", "lbSummaEUR", "vlSummaEUR", "lbPVN_EUR",
          "vlPVN_EUR", "lbSummaArPVN_EUR", "exprSumValuta", "shSumLVL"})
        el(e)->enabled = !Eiro;
    // These captions are built for a EUR waybill as well, where a blank currency would give "Summa
    // ()", but the elements are disabled then.
    el("lbSummaArPVN_EUR")->caption = QStringLiteral("Summa ar PVN (") + valuta + QLatin1Char(')');
    el("lbCenaEUR")->caption = QStringLiteral("Cena (") + valuta + QLatin1Char(')');
    el("lbSummaEUR")->caption = QStringLiteral("Summa (") + valuta + QLatin1Char(')');
    el("lbSummaKolona")->caption = QStringLiteral("Summa ") + valuta;
    el("lbPVN_EUR")->caption =
        pvn ? QStringLiteral("PVN ") + likme + QStringLiteral("% (") + valuta + QLatin1Char(')')
            : QStringLiteral("PVN 0% (") + valuta + QLatin1Char(')');
    // Runs last so that a derived class can override the captions and visibility set above.
    Dala();
}

// Computes the currency totals from the waybill's lines rather than from its stored sums. Say all
// lines come to 150 EUR, of which 100 at the default rate of 21, with no further costs and Kurss
// 0.5: the total starts at 300, the VAT base is 200, the VAT 42.00 and the total with VAT 342.00.
void TValutasRekins::kopsummas() {
    // the lines with their price change and cash discount: at the default rate, and all of them
    auto summa = [&](bool tikaiPamata) {
        db::Query q(
            Savienojums(),
            QStringLiteral(
                "SELECT SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00))*(1.00+"
                "COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) SUMMA FROM O_PRCOUT WHERE "
                "O_PRCOUT.ISPAVOUT = :ISPAVOUT") +
                (tikaiPamata ? QStringLiteral(" AND O_PRCOUT.NODOKLIS = :L") : QString()),
            &Savienojums().shared());
        q.setParam(u"ISPAVOUT", PavadzISN);
        if (tikaiPamata) q.setParam(u"L", int(DefPvn()));
        q.open();
        return q.eof() ? 0.0 : q.field(u"SUMMA").asDouble();
    };
    const double citas = CitasIzmaksas();
    // The further costs are in EUR, so they are added before the division. They also enter the VAT
    // base below, as if taxed at the default rate.
    KopsummaValuta = (summa(false) + citas) / Kurss;
    const double baze = (summa(true) + citas) / Kurss;
    // The waybill's stored VAT decides whether VAT applies at all; without a positive PVNSUMMA the
    // currency VAT is zero whatever the rates on the lines.
    const double dala = rinda("PVNSUMMA").toDouble() > 0 ? DefPvn() / 100 : 0.0;
    PVNValuta = core::roundMoney(baze * dala);
    if (KopsummaArPvn()) KopsummaValuta += PVNValuta;
    // Taken from the printed column's sum, so that it agrees with the rows above it.
    el("vlSummaEUR")->caption = core::formatFloat(u"0.00", m_summaValuta->value() + citas / Kurss);
    el("vlPVN_EUR")->caption = core::formatFloat(u"0.00", PVNValuta);
    el("exprSumValuta")->caption = core::formatFloat(u"0.00", KopsummaValuta);
    // A failed words line keeps its text; the page still prints.
    try {
        el("shSumValuta")->caption = Vardiem();
    } catch (const core::Error& e) {
        VarduKluda(e, true);
    }
    try {
        el("shSumLVL")->caption = EiroVardiem();
    } catch (const core::Error& e) {
        VarduKluda(e, false);
    }
}

// Both lines are reported alike here; an override can use the second argument to tell the main
// line from the EUR one.
void TValutasRekins::VarduKluda(const core::Error& e, bool) {
    ui::msg().show(e.message());
}

// For EUR the stored KOPSUMMA is spelled out, not the recomputed total. For another currency the
// result is valid only after kopsummas has set KopsummaValuta.
QString TValutasRekins::Vardiem() const {
    return Eiro ? SumLat(rinda("KOPSUMMA").toDouble(), QStringLiteral("EUR"), QString())
                : SumLat(KopsummaValuta, rinda("PAVADZ_VAL").toString(), QString());
}

QString TValutasRekins::EiroVardiem() const {
    return SumLat(rinda("KOPSUMMA").toDouble(), QStringLiteral("EUR"), QString());
}
