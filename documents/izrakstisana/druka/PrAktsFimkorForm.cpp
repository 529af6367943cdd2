/*
 * Prints the purchase act for timber: the buyer from the firm's settings, the supplier from its
 * client row, the lines handed over by the caller and the totals that came with them. The
 * constructor binds the run values to members and lays out the bands once; QuickRep1BeforePrint
 * then fills the captions for each run. The layout and the filling meet only through element
 * names, so a name changed in veidotJoslas must change in QuickRep1BeforePrint too. The run values
 * have to be set before the run starts, since the captions and the row source are read from them
 * there.
 */
#include "documents/izrakstisana/druka/PrAktsFimkorForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

// Costs of 50 for a quantity of 8 give "50.00(6.250 par m3)"; for a quantity of 0 the text stays
// "50.00" and the division is never reached.
QString TransportaTeksts(double izmaksas, double daudzums) {
    QString t = core::formatFloat(u"0.00", izmaksas);
    // without a quantity there is no share per m3
    if (daudzums != 0)
        t += QLatin1Char('(') + core::formatFloat(u"0.000", izmaksas / daudzums) + QStringLiteral(" par m3)");
    return t;
}

TPrAktsFimkor::TPrAktsFimkor(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrAktsFimkor"), QStringLiteral("Akts")) {
    // Each run value is tied to the address of its member, so the name given here is the one a
    // caller must use.
    Sasaistit("PiegadatajsISN", &PiegadatajsISN);
    Sasaistit("PZNumurs", &PZNumurs);
    Sasaistit("PZDatums", &PZDatums);
    Sasaistit("SummaKopa", &SummaKopa);
    Sasaistit("DaudzumsKopa", &DaudzumsKopa);
    Sasaistit("PVNKopa", &PVNKopa);
    Sasaistit("SummaArPVN", &SummaArPVN);
    Sasaistit("TranspIzmaksas", &TranspIzmaksas);
    // The cast back from void* adjusts nothing, so the caller must convert its pointer to
    // rep::Rows* before wrapping it. A value that holds no void* yields a null pointer, which
    // QuickRep1BeforePrint replaces by the empty rows. The form only borrows the rows; they must
    // outlive the run.
    Sasaistit("Rindas", [this](const QVariant& v) { Rindas = static_cast<rep::Rows*>(v.value<void*>()); });
    veidotJoslas();
}

void TPrAktsFimkor::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QFont bi9 = b9;
    bi9.setItalic(true);
    rep::Band* ph = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 18);
    ph->addImage(QStringLiteral("QRDBImage1"), 0, 0, 61, 17);

    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 55);
    // The captions carry Latvian letters, hence fromUtf8; fromLatin1 would garble them. The
    // element is returned so that a call can set its font in the same statement.
    auto lauks = [&](rep::Band* b, const char* cap, const char* capText, const char* name, double x, double y,
                     double capW, double w) {
        return ParakstsUnLauks(b, cap, QString::fromUtf8(capText), name, x, y, capW, w);
    };
    lauks(t, "lbPircejsCap", "Pircējs: ", "lbPircejs", 0, 0, 30, 159)->font = b9;
    lauks(t, "lbPircPvnCap", "PVN reģ. Nr.:", "lbPircPvn", 0, 4.5, 30, 80);
    lauks(t, "lbPircAdrCap", "Jur.adrese:", "lbPircAdrese", 0, 9, 30, 159);
    rep::Element* virs = t->addLabel(QStringLiteral("lbVirsraksts"), 0, 16, 190, 7,
                                     QStringLiteral("Akts par iepirktajiem kokmateriāliem"));
    virs->font = rep::defaultFont(13, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    lauks(t, "lbPiegCap", "Piegādātājs:", "lbKlients", 0, 26, 30, 159)->font = bi9;
    lauks(t, "lbPiegPvnCap", "PVN reģ. Nr.:", "lbPvnKods", 0, 30.5, 30, 80);
    t->addLabel(QStringLiteral("lbPZNumurs"), 130, 30.5, 60, 4.5, QString())->font = f9;
    lauks(t, "lbPiegRegCap", "Reģ. Nr.:", "lbRegNr", 0, 35, 30, 80);
    t->addLabel(QStringLiteral("lbPZDatums"), 130, 35, 60, 4.5, QString())->font = f9;
    lauks(t, "lbPiegAdrCap", "Jur.adrese:", "lbAdrese", 0, 39.5, 30, 159);
    lauks(t, "lbPiegBankaCap", "Banka:", "lbBanka", 0, 44, 30, 159);
    lauks(t, "lbPiegKontsCap", "Norēķinu konts:", "lbKonts", 0, 48.5, 30, 159);

    const Qt::Alignment c = Qt::AlignHCenter, r = Qt::AlignRight;
    Tabula = rep::addTable(QuickRep1,
                           {
                               {.caption = "Prece", .field = "ARTIKULS", .width = 70, .stretch = true},
                               {.caption = "Gar/Ø", .field = "PrecKoment2", .width = 25, .align = c},
                               {.caption = "m3", .field = "Daudzums", .width = 30, .align = c},
                               {.caption = "Cena", .field = "IepirkumaCena", .width = 30, .align = c},
                               {.caption = "Summa", .field = "IepSumma", .width = 31, .align = r},
                           },
                           {.detail = QStringLiteral("QRBand2")});
    Tabula.header->frame = {.top = true, .bottom = true, .left = true, .right = true};
    // the window's rows of quantity 0 are not printed
    Tabula.detail->beforePrint = [this] {
        // The row source is looked up at print time, because it is assigned only in
        // QuickRep1BeforePrint, after this lambda was made. Without rows the band is suppressed.
        return QuickRep1.rows && QuickRep1.rows->value(QStringLiteral("Daudzums")).toDouble() != 0;
    };

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 52);
    s->frame.top = true;
    // The totals borrow position, width and alignment from these two column elements, so they stay
    // under their columns when a width in the table above changes. The table must therefore be
    // built before the summary band.
    const rep::Element* m3 = Tabula.value(QStringLiteral("Daudzums"));
    const rep::Element* summa = Tabula.value(QStringLiteral("IepSumma"));
    // Makes an empty total label under the column element zem; QuickRep1BeforePrint finds it by
    // name and writes the number.
    auto vertiba = [&](const char* name, const rep::Element* zem, double y, bool bold) {
        rep::Element* e = s->addLabel(QString::fromLatin1(name), zem->left, y, zem->width, 4.5, QString());
        e->font = bold ? b9 : f9;
        e->align = zem->align | Qt::AlignTop;
    };
    s->addLabel(QStringLiteral("lbKopaCap"), 0, 1, 60, 4.5, QStringLiteral("Kopā :"))->font = b9;
    vertiba("lbDaudzumsKopa", m3, 1, true);
    vertiba("lbSummaKopa", summa, 1, true);
    // Caption element, its text, value element and height on the band; the rows step by 4.5 from 6
    // to 15, below the bold totals at 1.
    const std::tuple<const char*, const char*, const char*, double> rindas[] = {
        {"lbPvnCap", "PVN", "lbPvnKopa", 6},
        {"lbArPvnCap", "Summa ar PVN", "lbSummaArPvn", 10.5},
        {"lbApmaksaiCap", "Summa apmaksai", "lbSummaApmaksai", 15},
    };
    for (const auto& [cap, teksts, name, y] : rindas) {
        rep::Element* e = s->addLabel(QString::fromLatin1(cap), 100, y, 58, 4.5, QString::fromUtf8(teksts));
        e->font = f9;
        e->align = Qt::AlignRight | Qt::AlignTop;
        vertiba(name, summa, y, false);
    }
    s->addLabel(QStringLiteral("lbSagatavojaCap"), 0, 24, 25, 4.5, QStringLiteral("Sagatavoja :"))->font = f9;
    s->addLabel(QStringLiteral("lbSagatavojaLinija"), 26, 24, 90, 4.5,
                QStringLiteral("_________________________________________"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbSagatavotajs"), 26, 28.5, 90, 4.5,
                QStringLiteral("Vārds, uzvārds: ___________________________"))
        ->font = rep::defaultFont(8);
    lauks(s, "lbTranspCap", "Transporta izmaksas :", "lbTransports", 0, 36, 40, 100);
}

void TPrAktsFimkor::QuickRep1BeforePrint() {
    SaktIzdruku();
    // Assigned anew on each run, because the caller may hand over other rows. Null falls back to
    // the form's own empty rows, so the header and the summary can still print without lines.
    QuickRep1.rows = Rindas ? Rindas : &m_tuksas;
    // Empty or unreadable logo bytes give a null QImage, not an error.
    el("QRDBImage1")->image = QImage::fromData(Isi(QStringLiteral("ISILOGO")).toBytes());
    el("lbPircejs")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    el("lbPircPvn")->caption = Isi(QStringLiteral("ISINOD_NR")).toString();
    el("lbPircAdrese")->caption = Isi(QStringLiteral("ISIORGADR")).toString();

    // a supplier without a bank row keeps its other details
    db::Query q(
        Savienojums(),
        QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, N_KLIENT.PVNKODS, N_KLIENT.REGNR, N_KLIENT.ADRESE, "
                       "N_BANKA.GNOS BANKA, N_KLIENT.KONTS FROM N_KLIENT LEFT JOIN N_BANKA ON N_BANKA.ISN = "
                       "N_KLIENT.ISBANKA WHERE N_KLIENT.ISN = :ISKLIENT"),
        &Savienojums().shared());
    q.setParam(u"ISKLIENT", PiegadatajsISN);
    q.open();
    // The u"" names are the aliases of the query above. When no client matches PiegadatajsISN,
    // each caption is cleared, so the supplier of an earlier run does not stay on the act.
    for (const auto& [nos, kol] : {std::pair{"lbKlients", u"KLIENTS"}, std::pair{"lbPvnKods", u"PVNKODS"},
                                   std::pair{"lbRegNr", u"REGNR"}, std::pair{"lbAdrese", u"ADRESE"},
                                   std::pair{"lbBanka", u"BANKA"}, std::pair{"lbKonts", u"KONTS"}})
        el(nos)->caption = q.eof() ? QString() : q.field(kol).asString();
    el("lbPZNumurs")->caption = QStringLiteral("PZ numurs:") + PZNumurs;
    el("lbPZDatums")->caption = QStringLiteral("PZ datums:") + PZDatums;

    // The totals are not added up from the printed lines: leaving out rows of quantity 0 changes
    // nothing here.
    el("lbDaudzumsKopa")->caption = core::formatFloat(u"0.000", DaudzumsKopa);
    el("lbSummaKopa")->caption = core::formatFloat(u"0.00", SummaKopa);
    el("lbPvnKopa")->caption = core::formatFloat(u"0.00", PVNKopa);
    el("lbSummaArPvn")->caption = core::formatFloat(u"0.00", SummaArPVN);
    el("lbSummaApmaksai")->caption = core::formatFloat(u"0.00", SummaKopa);
    const QString vards = LietotajaPilnaisVards;
    // Both cases write the caption, since an earlier run may have left another user's name in it.
    // A known name prints in brackets; without one there is a line to fill in by hand.
    el("lbSagatavotajs")->caption = vards.isEmpty()
                                        ? QStringLiteral("Vārds, uzvārds: ___________________________")
                                        : QLatin1Char('(') + vards + QLatin1Char(')');
    // The share is taken over the total quantity of the act, not per line.
    el("lbTransports")->caption = TransportaTeksts(TranspIzmaksas, DaudzumsKopa);
}
