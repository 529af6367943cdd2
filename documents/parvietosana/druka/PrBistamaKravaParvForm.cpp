#include "documents/parvietosana/druka/PrBistamaKravaParvForm.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

TPrBistamaKravaParv* PrBistamaKravaParv = nullptr;

TPrBistamaKravaParv* GetPrBistamaKravaParv(QWidget* owner) {
    return ui::getOrCreate(PrBistamaKravaParv, owner);
}

namespace {

// Goods that are no dangerous cargo: all four dangerous-goods columns empty.
const char* const bkNav = "COALESCE(K.BIST_UN,'') = '' AND COALESCE(K.BIST_KLASE,'') = '' AND "
                          "COALESCE(K.BIST_PAK_GR,'') = '' AND COALESCE(K.BIST_VEIDS,'') = ''";

} // namespace

TPrBistamaKravaParv::TPrBistamaKravaParv(QWidget* owner)
    : TParvDrukasForma(owner, QStringLiteral("PrBistamaKravaParv"),
                       QStringLiteral("BĪSTAMĀS KRAVAS DEKLARĀCIJA")) {
    QuickRep1.printIfEmpty = true;
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.KOMENTARS, K.BIST_UN, K.BIST_KLASE, "
            "K.BIST_PAK_GR, K.BIST_VEIDS, L.DAUDZUMS, K.NETTO*L.DAUDZUMS NETTO, K.BRUTOSVARS*L.DAUDZUMS "
            "BRUTOSVARS FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN "
            "= L.ISPRECE WHERE H.ISN = :ISN AND NOT (") +
        QLatin1String(bkNav) +
        QStringLiteral(") ORDER BY K.BIST_UN, K.BIST_KLASE, K.BIST_PAK_GR, K.BIST_VEIDS, L.ISN"));
    ReportSQL.addCalcField(QStringLiteral("KlasePakGr"), db::FieldType::Text, 61);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"KlasePakGr")
            .setValue(ds.field(u"BIST_KLASE").asString() + QLatin1Char(',') +
                      ds.field(u"BIST_PAK_GR").asString());
    };
    for (const char16_t* f : {u"NETTO", u"BRUTOSVARS"})
        ReportSQL.setDisplayFormat(QString::fromUtf16(f), QStringLiteral("0.00"));

    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 62);
    rep::Element* virs = t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 9,
                                     QStringLiteral("BĪSTAMĀS KRAVAS DEKLARĀCIJA"));
    virs->font = rep::defaultFont(16, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    // the header values come from the transfer and its departments, read at each run
    const auto galvasLauks = [&](const char* vards, const char* paraksts, double x, double y, double w) {
        if (*paraksts)
            t->addLabel(QLatin1String(vards) + QStringLiteral("Cap"), x, y, 30, 4.5,
                        QString::fromUtf8(paraksts))
                ->font = f9;
        rep::Element* e = t->addLabel(QLatin1String(vards), *paraksts ? x + 31 : x, y, w, 4.5, QString());
        e->font = f9;
        return e;
    };
    galvasLauks("lbNumurs", "Pavadzīmes nr.:", 0, 12, 60)->font = b9;
    galvasLauks("lbDatums", "Datums :", 0, 16.5, 60);
    galvasLauks("lbNoNos", "Piegādātājs :", 0, 23, 110)->font = b9;
    galvasLauks("lbNoReg", "", 150, 23, 40);
    galvasLauks("lbNoAdrese", "Jurid.adrese :", 0, 27.5, 159);
    galvasLauks("lbNoTirdzn", "Izsn.v.adrese :", 0, 32, 159);
    galvasLauks("lbUzNos", "Saņēmējs :", 0, 38.5, 110)->font = b9;
    galvasLauks("lbUzReg", "", 150, 38.5, 40);
    galvasLauks("lbUzAdrese", "Jurid.adrese :", 0, 43, 159);
    galvasLauks("lbUzTirdzn", "Sanem.v.adrese :", 0, 47.5, 159);
    galvasLauks("lbKomentars", "", 0, 53, 190)->stretch = true;

    const Qt::Alignment r = Qt::AlignRight;
    m_tabula = rep::addTable(
        QuickRep1,
        {
            {.caption = "UN numurs", .field = "BIST_UN", .width = 22},
            {.caption = "Vielas nosaukums", .field = "BIST_VEIDS", .width = 72, .stretch = true},
            {.caption = "Klase / Pak. gr.", .field = "KlasePakGr", .width = 25},
            {.caption = "Iepakojumi", .field = "DAUDZUMS", .width = 22, .align = r},
            {.caption = "Neto", .field = "NETTO", .width = 22, .align = r},
            {.caption = "Bruto", .field = "BRUTOSVARS", .width = 22, .align = r},
        },
        {.headerHeight = 11});
    // the rest of the transfer, under the captions on every page
    rep::Band* h = m_tabula.header;
    h->addLabel(QStringLiteral("lbAtlikusaisCap"), 0, 6, 120, 4.5,
                QStringLiteral("Atlikušais daudzums, kas nav bīstamā krava"))
        ->font = rep::defaultFont(8);
    for (const auto& [nos, kol] : {std::pair{"lbAtlDaudzums", "DAUDZUMS"}, std::pair{"lbAtlNeto", "NETTO"},
                                   std::pair{"lbAtlBruto", "BRUTOSVARS"}}) {
        const rep::Element* v = m_tabula.value(QString::fromLatin1(kol));
        rep::Element* e = h->addLabel(QString::fromLatin1(nos), v->left, 6, v->width, 4.5, QString());
        e->font = rep::defaultFont(8);
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // a group ends when the UN number, class or substance changes; the packing group is not in the key
    rep::Group* g = QuickRep1.addGroup(
        QStringLiteral("bndGrupa"),
        [this] {
            return ReportSQL.field(u"BIST_UN").asString() + QLatin1Char('|') +
                   ReportSQL.field(u"BIST_KLASE").asString() + QLatin1Char('|') +
                   ReportSQL.field(u"BIST_VEIDS").asString();
        },
        0, 5.5);
    rep::Band* gb = g->footer();
    gb->name = QStringLiteral("bndGrupasBeigas");
    gb->frame.top = true;
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 44);
    s->frame.top = true;
    const auto summas = [&](rep::Band* b, const char* cap, const QString& capText, const char* prefikss,
                            rep::Group* grupa) {
        b->addLabel(QString::fromLatin1(cap), 0, 0.5, 120, 4.5, capText)->font = rep::defaultFont(8, true);
        for (const char* kol : {"NETTO", "BRUTOSVARS"}) {
            const QString nos = QLatin1String(prefikss) + QLatin1String(kol);
            rep::Sum* sum = QuickRep1.addSum(nos + QStringLiteral("Sum"), QString::fromLatin1(kol), grupa);
            const rep::Element* v = m_tabula.value(QString::fromLatin1(kol));
            rep::Element* e = b->addSum(nos, v->left, 0.5, v->width, 4.5, sum, QStringLiteral("0.00"));
            e->font = rep::defaultFont(8, true);
            e->align = Qt::AlignRight | Qt::AlignTop;
        }
    };
    summas(gb, "lbGrupaCap", QStringLiteral("Kopā grupai :"), "Grupa", g);
    summas(s, "lbKopaCap", QStringLiteral("Kopā :"), "Kopa", nullptr);
    s->addLabel(QStringLiteral("lbPaletes"), 0, 7, 80, 4.5, QStringLiteral("Paletes : __________"))->font =
        f9;
    rep::Element* apl = s->addLabel(
        QStringLiteral("lbApliecinajums"), 0, 14, 110, 18,
        QStringLiteral(
            "Ar šo apliecinām, ka kravas deklarācijā minētās zovade ir atļauts pārvadāt pa autoceļiem, "
            "kā arī to, ka zovade klasifikācija, stāvoklis, iepakojums, etiķetes (marķējums) atbilst "
            "ADR noteikumiem."));
    apl->font = f9;
    apl->stretch = true;
    s->addSysData(QStringLiteral("QRSysData1"), 120, 14, 70, 4.5, rep::SysDataKind::Date)->font = f9;
    s->addLabel(QStringLiteral("lbAtbildiga"), 120, 20, 70, 4.5, QStringLiteral("Atbildīgā persona:"))->font =
        f9;
}

void TPrBistamaKravaParv::QuickRep1BeforePrint() {
    AtvertParvietosanu();
    db::Connection& c = GalvenaisSavienojums();
    db::Transaction* tr = &MainFormDati->ZOVADE_DB_TRAN();
    const auto el = [this](const char* n) { return QuickRep1.element(QString::fromLatin1(n)); };
    // the header, also when no line is dangerous cargo
    db::Query h(c,
                QStringLiteral(
                    "SELECT H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.KOMENTARS, N1.GNOS, N1.REGNR, N1.ADRESE, "
                    "N1.TIRDZNADR, N2.GNOS, N2.REGNR, N2.ADRESE, N2.TIRDZNADR FROM O_PARPAV H LEFT JOIN "
                    "N_DEPART N1 ON N1.ISN = H.ISNODALANO LEFT JOIN N_DEPART N2 ON N2.ISN = H.ISNODALAUZ "
                    "WHERE H.ISN = :ISN"),
                tr);
    h.setParam(u"ISN", PavadzISN);
    h.open();
    const QString serija = h.field(2).asString();
    el("lbNumurs")->caption =
        (serija.isEmpty() ? QString() : serija + QLatin1Char('-')) + h.field(1).asString();
    el("lbDatums")->caption =
        h.eof() ? QString() : h.field(0).asDate().toString(QStringLiteral("dd.MM.yyyy"));
    el("lbKomentars")->caption = h.field(3).asString();
    const char* nosaukumi[] = {"lbNoNos", "lbNoReg", "lbNoAdrese", "lbNoTirdzn",
                               "lbUzNos", "lbUzReg", "lbUzAdrese", "lbUzTirdzn"};
    for (int i = 0; i < 8; ++i)
        el(nosaukumi[i])->caption = h.field(4 + i).asString();

    db::Query q(
        c,
        QStringLiteral("SELECT SUM(L.DAUDZUMS), SUM(K.NETTO*L.DAUDZUMS), SUM(K.BRUTOSVARS*L.DAUDZUMS) FROM "
                       "O_PARPRC L JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE L.ISPARVPAV = :ISN AND ") +
            QLatin1String(bkNav),
        tr);
    q.setParam(u"ISN", PavadzISN);
    q.open();
    el("lbAtlDaudzums")->caption = core::formatFloat(u"0.00", q.field(0).asDouble());
    el("lbAtlNeto")->caption = core::formatFloat(u"0.00", q.field(1).asDouble());
    el("lbAtlBruto")->caption = core::formatFloat(u"0.00", q.field(2).asDouble());
}
