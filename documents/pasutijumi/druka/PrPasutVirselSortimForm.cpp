/*
 * Prints the ordering list handed over in Ievade on a wide page, without a query. The constructor
 * gives m_rindas the fields of kSortimLauki and builds the columns; QuickRep1BeforePrint writes
 * the heading and lets PasutLogaRindas fill the rows from Ievade.Saraksts. Both go through the
 * same field list, and a column in the layout must name a field from it. Ievade has to be filled
 * before printing.
 */
#include "documents/pasutijumi/druka/PrPasutVirselSortimForm.h"

#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"

namespace {

// The printed fields; the second of a pair prints under the first.
const char* const kSortimLauki[] = {
    "AKCIJAS_VEIDS_1",   "AKCIJAS_VEIDS_2", "EAN",          "PREC_NOS",  "PR_GRUPA", "PIEGSK",   "NEWIEPCENA",
    "ATLIKUMS",          "Realizets",       "PedPasut",     "MIN_PASUT", "SKKASTE",  "SKPALETE", "Daudzums",
    "ApstiprinDaudzums", "FAKT_PIEG_VEIDS", "SORTIM_KOMENT"};

} // namespace

TPrPasutVirselSortim::TPrPasutVirselSortim(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutVirselSortim"), QStringLiteral("Pasūtījumu saraksts")) {
    QuickRep1.printIfEmpty = true;
    // The columns need more width than an upright page gives, so the page is turned and the head
    // below is made 277 wide.
    QuickRep1.page = rep::PageSetup::a4(true);
    QStringList lauki;
    for (const char* l : kSortimLauki)
        lauki << QString::fromLatin1(l);
    m_rindas.setFields(lauki);
    QuickRep1.rows = &m_rindas;
    PasutSarakstaGalva(QuickRep1, 200, 277);
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 11);
    t->addLabel(QStringLiteral("lbNodalaCap"), 0, 1, 45, 4.5, QStringLiteral("Nodaļa/Noliktava (-s):"))
        ->font = b9;
    t->addLabel(QStringLiteral("lbNodala"), 46, 1, 231, 4.5, QString())->font = f9;
    t->addLabel(QStringLiteral("lbPiegadatajsCap"), 0, 5.5, 45, 4.5, QStringLiteral("Piegādātājs(-i) :"))
        ->font = b9;
    t->addLabel(QStringLiteral("lbPiegadatajs"), 46, 5.5, 231, 4.5, QString())->font = f9;

    // a column is one field, or two over each other
    struct Kolonna {
        // A null apaksa means a single field; skaitlis sets right alignment and the two-decimal
        // mask.
        const char *virsraksts, *lauks, *apaksa;
        double w;
        bool skaitlis;
    };
    const Kolonna kolonnas[] = {
        {"", "AKCIJAS_VEIDS_1", "AKCIJAS_VEIDS_2", 18, false},
        {"EAN kods", "EAN", nullptr, 25, false},
        {"Zovade nosaukums / Preču grupa", "PREC_NOS", "PR_GRUPA", 53, false},
        {"Pasūt. reizes", "PIEGSK", nullptr, 12, true},
        {"Iep.cena bez PVN", "NEWIEPCENA", nullptr, 15, true},
        {"Atlik.", "ATLIKUMS", nullptr, 14, true},
        {"Realizēts", "Realizets", nullptr, 15, true},
        {"Pēd. pasūt.", "PedPasut", nullptr, 14, true},
        {"Minim.", "MIN_PASUT", nullptr, 13, true},
        {"Sk. iepak.", "SKKASTE", nullptr, 13, true},
        {"Sk. paletē", "SKPALETE", nullptr, 13, true},
        {"Daudz.", "Daudzums", nullptr, 14, true},
        {"Apst. Daudz.", "ApstiprinDaudzums", nullptr, 14, true},
        {"Fakt. pieg.veids /Sortim.koment.", "FAKT_PIEG_VEIDS", "SORTIM_KOMENT", 30, false}};
    rep::Band* h = QuickRep1.addBand(rep::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 9);
    h->frame.top = h->frame.bottom = true;
    rep::Band* det = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 9);
    det->frame.bottom = true;
    // x runs along the row: each column takes its width plus a gap of 1, so the first three start
    // at 0, 19 and 45. The widths add up to 263 and the last column ends at 276, inside the 277 of
    // the page head.
    double x = 0;
    for (const Kolonna& k : kolonnas) {
        const Qt::Alignment a = (k.skaitlis ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        const QString l = QString::fromLatin1(k.lauks);
        // A column with an empty caption gets no header label; its fields still print.
        if (*k.virsraksts) {
            // Captions hold Latvian letters and are read as UTF-8, while the field names are plain
            // ASCII.
            rep::Element* c =
                h->addLabel(l + QStringLiteral("Cap"), x, 0.5, k.w, 8, QString::fromUtf8(k.virsraksts));
            c->font = rep::defaultFont(7, true);
            c->stretch = true;
            c->align = a;
        }
        // The upper field sits at 0.5 and the lower at 4.5, each 4 high, so a pair ends at 8.5
        // inside the band of 9.
        for (const auto& [lauks, y] : {std::pair{k.lauks, 0.5}, std::pair{k.apaksa, 4.5}}) {
            if (!lauks) continue;
            rep::Element* e =
                det->addField(QString::fromLatin1(lauks), x, y, k.w, 4, QString::fromLatin1(lauks));
            e->font = rep::defaultFont(8);
            e->align = a;
            if (k.skaitlis) e->mask = QStringLiteral("#0.00");
        }
        x += k.w + 1;
    }
}

void TPrPasutVirselSortim::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrPasutVirselSortim"), QStringLiteral("QuickRep1BeforePrint"),
                      QStringLiteral("Pasūtījums no sortimenta")) +
        QLatin1Char(' ') + core::dateText(Ievade.No) + QStringLiteral(" - ") + core::dateText(Ievade.Lidz);
    el("lbNodala")->caption = Ievade.Nodala;
    el("lbPiegadatajs")->caption = Ievade.Piegadatajs;
    QStringList lauki;
    for (const char* l : kSortimLauki)
        lauki << QString::fromLatin1(l);
    // The list passed here must equal the one given to setFields, so that each value lands in the
    // field its column reads.
    PasutLogaRindas(Ievade.Saraksts, lauki, m_rindas);
}
