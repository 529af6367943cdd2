/*
 * Shows and edits the further details of a receiving waybill: posting accounts, extra costs,
 * payment, flags and attached documents. The constructor builds the boxes and registers most of
 * them in m_lauki under their column name, which the other methods use to reach them. Sagatavot
 * fills boxes from the header dataset on activation, and Aizvert puts the entries into its fields
 * on closing. Writing depends on the dataset being in Insert or Edit, which czRedige tells. There
 * is no cancel: each way of closing the window goes through Aizvert.
 */
#include "documents/sanemsana/CitasZinasForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "common/output/Excelexport.h"
#include "documents/sanemsana/PavadzCitasZinas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The order matters, as the constructor picks by index: 0 to 7 are debit and credit pairs for the
// four posting rows, and 12 to 14 are the attachment names. Sagatavot and Aizvert walk the whole
// list, so a name added here also needs a QLineEdit registered under it.
const char* const czTeksti[] = {"PREC_DEB",  "PREC_KRED", "PRPVN_DEB",     "PRPVN_KRED",    "TARA_DEB",
                                "TARA_KRED", "TAPVN_DEB", "TAPVN_KRED",    "APMAKS_DOK",    "KOMENTARS",
                                "CAV_NR",    "PASUT_NR",  "ATTACH_1_NAME", "ATTACH_2_NAME", "ATTACH_3_NAME"};
// The first ten are pairs of a cost and its VAT, found as 2 * row and 2 * row + 1 by the
// constructor and IzmaksaIzieta. The last two are single amounts with boxes of their own in the
// payment group.
const char* const czSummas[] = {"TRANSP_IZM", "TRANSP_18",   "TARA_IZM",   "TARAS_18",
                                "CITAS_IZM",  "CITAS_18",    "CITAS_2",    "CITAS_2_PVN",
                                "CITAS_3",    "CITAS_3_PVN", "APMAKS_SUM", "ATGPRECSUM"};
// Runs parallel to czKarogiTeksti, and the constructor loops over exactly six; a new flag needs an
// entry in both lists and a higher count there.
const char* const czKarogi[] = {"QUIVO_EXPORT", "NELEGALIZ", "PVN_REVERSS",
                                "PZ_BLOK",      "ALK_PZ",    "ES_PAVADZIME"};
const char* const czKarogiTeksti[] = {"Noeksportēta uz Quivo", "Neapstiprināta", "Reversais PVN", "Bloķēta",
                                      "Akcizētā pavadzīme",    "ES Pavadzīme"};

// The texts of the further page; the three Intrastat lists also take typed text.
const char* const czIntraDarv[] = {"10", "11", "12", "13", "14", "15", "20",  "21",   "22",  "23", "30",
                                   "31", "32", "33", "40", "41", "42", "43",  "50",   "51",  "52", "53",
                                   "60", "61", "62", "70", "80", "90", "PPU", "IMA4", "IMA7"};
const char* const czIntraTransp[] = {"1", "2", "3", "4", "5", "7", "8", "9"};
const char* const czIntraPiegade[] = {"EXW", "FCA", "FAS", "FOB", "CFR", "CIF", "CPT",
                                      "CIP", "DAF", "DES", "DEQ", "DDU", "DDP", "XXX"};
// Aizvert stores the position in this list and the next one, counted from 0, not the text. A new
// entry belongs at the end, because one put in the middle would shift the meaning of numbers
// already saved.
const char* const czPvnDok[] = {
    "1-Nodokļa rēķins", "2-Kases čeks vai kvīts", "3-Bezsk.naudas maks.dok.", "4-Kredītrēķins",
    "5-Cits",           "6-Muitas deklarācija"};
const char* const czPvnDar[] = {"A-Darījums ar apliekamo personu",
                                "I-Imports",
                                "N-darījuma partnerim nav PVN numura",
                                "K-Lauksaimnieka kompensācija",
                                "Z-zaudētie parādi",
                                "P-Pakalpojumi no ES",
                                "G-Zovade no ES",
                                "C-Zovade no ES pēc 33.4 panta"};
// further amounts with their decimals and captions
struct CzSkaitlis {
    const char* kol;
    const char* teksts;
    int decimali;
};
const CzSkaitlis czSkaitli[] = {{"MUITAS_NOD", "Muitas nodoklis", 2},
                                {"AKCIZ_NOD", "Akcīzes nodoklis", 2},
                                {"PVN_NOD", "PVN nodoklis", 2},
                                {"IEPAK_STIKLS", "Stikls", 3},
                                {"IEPAK_PLASTMASA", "Plastmasa(polimēri)", 3},
                                {"IEPAK_METALS", "Metāls", 3},
                                {"IEPAK_PAPIRS_KOMPON", "Koksne, Papīrs, Kartons", 3},
                                {"IEPAK_KOKSNE", "Oksis.plastmasas", 3},
                                {"IEPAK_PET", "Polistirols", 3},
                                {"NETOSVARS", "Neto svars :", 3},
                                {"BRUTOSVARS", "Bruto svars :", 3}};

// The one test for whether the header's fields may be written. The handlers that change it ask
// this first, since the window also opens on a waybill that is only being viewed.
bool czRedige(const db::DataSet& g) {
    return g.state() == db::DataSet::State::Insert || g.state() == db::DataSet::State::Edit;
}

} // namespace

To_pavadzCitasZinas::To_pavadzCitasZinas(QWidget* owner, TMainFormDati& dati, db::DataSet& galva)
    : ui::Form(owner, QStringLiteral("o_pavadzCitasZinas")), Sesija(dati), m_galva(galva) {
    setWindowTitle(QStringLiteral("Citas ziņas par saņemšanas pavadzīmi"));
    auto* g = new QGridLayout(this);
    // Makes a line edit and registers it under its column name. Sagatavot and Aizvert look it up
    // by that name and cast it to QLineEdit without a check, so the name must match the column
    // exactly and must not be reused for another kind of widget.
    auto edit = [this](const char* kol, QWidget* p) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(kol));
        m_lauki.insert(QString::fromLatin1(kol), e);
        return e;
    };
    // posting
    auto* kont = new QGroupBox(
        QStringLiteral("Pavadzīmes kontēšana                        Debets        Kredīts"), this);
    auto* kl = new QGridLayout(kont);
    const char* const kontRindas[] = {"Zovade summa", "Zovade PVN", "Taras summa", "Taras PVN"};
    // Row i takes entries 2 * i and 2 * i + 1: row 1, the VAT of the purchase, gets PRPVN_DEB and
    // PRPVN_KRED.
    for (int i = 0; i < 4; ++i) {
        kl->addWidget(new QLabel(QString::fromUtf8(kontRindas[i]), kont), i, 0);
        kl->addWidget(edit(czTeksti[2 * i], kont), i, 1);
        kl->addWidget(edit(czTeksti[2 * i + 1], kont), i, 2);
    }
    QUIVOTIPS = new QComboBox(kont);
    QUIVOTIPS->setObjectName(QStringLiteral("QUIVOTIPS"));
    QUIVOPAMATS = new QComboBox(kont);
    QUIVOPAMATS->setObjectName(QStringLiteral("QUIVOPAMATS"));
    // Editable, so a value that no posting template offers can be typed and an old one can still
    // be shown.
    for (QComboBox* c : {QUIVOTIPS, QUIVOPAMATS})
        c->setEditable(true);
    kl->addWidget(new QLabel(QStringLiteral("Grāmatojuma tips"), kont), 4, 0);
    kl->addWidget(QUIVOTIPS, 4, 1, 1, 2);
    kl->addWidget(new QLabel(QStringLiteral("Grāmat. pamat."), kont), 5, 0);
    kl->addWidget(QUIVOPAMATS, 5, 1, 1, 2);
    btKontejumi = new QPushButton(QStringLiteral("Kontējumi"), kont);
    btKontejumi->setObjectName(QStringLiteral("btKontejumi"));
    Kontejumi = new QMenu(this);
    Kontejumi->setObjectName(QStringLiteral("Kontejumi"));
    btKontejumi->setMenu(Kontejumi);
    kl->addWidget(btKontejumi, 6, 1, 1, 2);
    g->addWidget(kont, 0, 0);
    // costs that do not raise the cost price
    auto* izm = new QGroupBox(QStringLiteral("Izmaksas, kas nepalielina pašizm.  PVN"), this);
    auto* il = new QGridLayout(izm);
    const char* const izmRindas[] = {"Transporta izmaksas", "Taras izmaksas", "Citas izmaksas",
                                     "Citas izmaksas 2", "Citas izmaksas 3"};
    // Row 3 takes entries 6 and 7, CITAS_2 and CITAS_2_PVN. Only the amount box is connected:
    // leaving it may fill in the VAT, while leaving the VAT box changes nothing else.
    for (int i = 0; i < 5; ++i) {
        il->addWidget(new QLabel(QString::fromUtf8(izmRindas[i]), izm), i, 0);
        QLineEdit* summa = edit(czSummas[2 * i], izm);
        il->addWidget(summa, i, 1);
        il->addWidget(edit(czSummas[2 * i + 1], izm), i, 2);
        connect(summa, &QLineEdit::editingFinished, this, [this, i] { IzmaksaIzieta(i); });
    }
    g->addWidget(izm, 0, 1);
    // payment and flags
    auto* apm = new QGroupBox(this);
    auto* al = new QGridLayout(apm);
    // Two flags to a row: i = 3, PZ_BLOK, lands in row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(czKarogiTeksti[i]), apm);
        c->setObjectName(QString::fromLatin1(czKarogi[i]));
        m_lauki.insert(QString::fromLatin1(czKarogi[i]), c);
        al->addWidget(c, i / 2, i % 2);
    }
    ISAPMAKSVEIDS = new QComboBox(apm);
    ISAPMAKSVEIDS->setObjectName(QStringLiteral("ISAPMAKSVEIDS"));
    al->addWidget(new QLabel(QStringLiteral("Apmaksas veids"), apm), 3, 0);
    al->addWidget(ISAPMAKSVEIDS, 3, 1);
    al->addWidget(new QLabel(QStringLiteral("Apmaks.summa"), apm), 4, 0);
    al->addWidget(edit("APMAKS_SUM", apm), 4, 1);
    al->addWidget(new QLabel(QStringLiteral("Apmaksas Nr."), apm), 5, 0);
    al->addWidget(edit("APMAKS_DOK", apm), 5, 1);
    al->addWidget(new QLabel(QStringLiteral("Apmaksas dat.:"), apm), 6, 0);
    al->addWidget(edit("APMAKS_DAT", apm), 6, 1);
    al->addWidget(new QLabel(QStringLiteral("Atgr.summa"), apm), 7, 0);
    al->addWidget(edit("ATGPRECSUM", apm), 7, 1);
    chkIzrakstitaVisa = new QCheckBox(QStringLiteral("Izrakstīta visa pavadzīme"), apm);
    chkIzrakstitaVisa->setObjectName(QStringLiteral("chkIzrakstitaVisa"));
    chkParvietotaVisa = new QCheckBox(QStringLiteral("Pārvietota visa pavadzīme uz :"), apm);
    chkParvietotaVisa->setObjectName(QStringLiteral("chkParvietotaVisa"));
    shParvNr = new QLineEdit(apm);
    shParvNr->setObjectName(QStringLiteral("shParvNr"));
    // Only shows the number that Sagatavot looks up in O_PARPAV; the link itself is governed by
    // the check box beside it.
    shParvNr->setReadOnly(true);
    al->addWidget(chkIzrakstitaVisa, 8, 0, 1, 2);
    al->addWidget(chkParvietotaVisa, 9, 0);
    al->addWidget(shParvNr, 9, 1);
    g->addWidget(apm, 1, 0);
    // references and attachments
    auto* dok = new QGroupBox(QStringLiteral("Pievienotie dokumenti"), this);
    auto* dl = new QGridLayout(dok);
    const char* const dokPogas[] = {"Dok.1", "Dok. 2", "Dok. 3"};
    // i counts from 0 for the arrays and for entries 12 to 14 of czTeksti, while the handlers and
    // the ATTACH_n_NAME columns count from 1, hence the i + 1.
    for (int i = 0; i < 3; ++i) {
        btAttach[i] = new QPushButton(QString::fromLatin1(dokPogas[i]), dok);
        btAttach[i]->setObjectName(QStringLiteral("btAttach%1").arg(i + 1));
        btMaxAttach[i] = new QPushButton(QStringLiteral("Apskatīt"), dok);
        btMaxAttach[i]->setObjectName(QStringLiteral("btMaxAttach%1").arg(i + 1));
        dl->addWidget(btAttach[i], i, 0);
        QLineEdit* vards = edit(czTeksti[12 + i], dok);
        vards->setMaxLength(200);
        dl->addWidget(vards, i, 1);
        dl->addWidget(btMaxAttach[i], i, 2);
        // This button stays enabled while the waybill is only viewed, so a click then explains
        // what is needed instead of doing nothing. PievienotDokumentuClick has no such test of its
        // own, which makes this the place that guards it.
        connect(btAttach[i], &QPushButton::clicked, this, [this, i] {
            if (!czRedige(m_galva)) {
                ui::msg().show(TranslateLine(
                    QStringLiteral("CitasZinas"), QStringLiteral("PievienotDokumentu1"),
                    QStringLiteral("lai pievienotu dokuemtu jābūt 'Labot' vai 'Jauns' režīmā !!!")));
                return;
            }
            // An empty path means the file dialog was cancelled, and the attachment stays as it
            // was.
            const QString cels =
                ui::files().openFile(QStringLiteral("Kur novietots pievienojamais dokuments ?"), {});
            if (!cels.isEmpty()) PievienotDokumentuClick(i + 1, cels);
        });
        connect(btMaxAttach[i], &QPushButton::clicked, this, [this, i] { ApskatitDokumentuClick(i + 1); });
    }
    dl->addWidget(new QLabel(QStringLiteral("Komentārs :"), dok), 3, 0);
    dl->addWidget(edit("KOMENTARS", dok), 3, 1, 1, 2);
    dl->addWidget(new QLabel(QStringLiteral("CAV numurs :"), dok), 4, 0);
    dl->addWidget(edit("CAV_NR", dok), 4, 1, 1, 2);
    dl->addWidget(new QLabel(QStringLiteral("Pasūtījuma Nr"), dok), 5, 0);
    dl->addWidget(edit("PASUT_NR", dok), 5, 1, 1, 2);
    g->addWidget(dok, 1, 1);
    // the further page: Intrastat, customs and VAT kinds, packaging and weights, exchange fields
    auto* pap = new QGroupBox(QStringLiteral("INTRASTAT dati :"), this);
    auto* pl = new QGridLayout(pap);
    // The next free grid row, shared by reference with the two lambdas below; each row raises it
    // once, on its last widget, so that label and field stay on the same line.
    int pr = 0;
    // Unlike edit, this does not register the box in m_lauki: Aizvert reaches it through the
    // member and takes the column from its object name, so that name must stay equal to the
    // column.
    auto saraksts = [&](QComboBox*& c, const char* kol, const char* teksts, const char* const* v, int n,
                        bool rakstams) {
        c = new QComboBox(pap);
        c->setObjectName(QString::fromLatin1(kol));
        c->setEditable(rakstams);
        for (int i = 0; i < n; ++i)
            c->addItem(QString::fromUtf8(v[i]));
        pl->addWidget(new QLabel(QString::fromUtf8(teksts), pap), pr, 0);
        pl->addWidget(c, pr++, 1);
    };
    saraksts(INTRA_DARV, "INTRA_DARV", "Darījuma veids :", czIntraDarv, int(std::size(czIntraDarv)), true);
    saraksts(INTRA_TRANSP, "INTRA_TRANSP", "Transporta veids :", czIntraTransp, int(std::size(czIntraTransp)),
             true);
    saraksts(INTRA_PIEGADE, "INTRA_PIEGADE", "Piegādes nosacījumi :", czIntraPiegade,
             int(std::size(czIntraPiegade)), true);
    saraksts(PVN_DOKVEIDS, "PVN_DOKVEIDS", "PVN attaisnojuma dokumenta veids", czPvnDok,
             int(std::size(czPvnDok)), false);
    saraksts(PVN_DARVEIDS, "PVN_DARVEIDS", "PVN darījuma veids", czPvnDar, int(std::size(czPvnDar)), false);
    for (const CzSkaitlis& k : czSkaitli) {
        pl->addWidget(new QLabel(QString::fromUtf8(k.teksts), pap), pr, 0);
        pl->addWidget(edit(k.kol, pap), pr++, 1);
    }
    auto karogs = [&](const char* kol, const char* teksts) {
        auto* c = new QCheckBox(QString::fromUtf8(teksts), pap);
        c->setObjectName(QString::fromLatin1(kol));
        m_lauki.insert(QString::fromLatin1(kol), c);
        pl->addWidget(c, pr++, 0, 1, 2);
    };
    karogs("D365_READY", "Gatavs nosūtīšanai");
    pl->addWidget(new QLabel(QStringLiteral("Nosūtīts / D365 ID"), pap), pr, 0);
    auto* d365 = new QHBoxLayout;
    d365->addWidget(edit("D365_SENT", pap));
    d365->addWidget(edit("D365_ID", pap));
    pl->addLayout(d365, pr++, 1);
    karogs("HORIZON_READY", "Gatavs nosūtīšanai uz Horizon");
    pl->addWidget(new QLabel(QStringLiteral("Horizon ID"), pap), pr, 0);
    pl->addWidget(edit("HORIZON_ID", pap), pr++, 1);
    // Long texts, therefore plain text edits, and Aizvert must cast them to QPlainTextEdit, not
    // QLineEdit. The caption is chosen by the first letter of the column name, so a third column
    // here would need another way to pick it.
    for (const char* kol : {"PIESAIST_PASUT", "DUNO_NEATRASTIE"}) {
        auto* m = new QPlainTextEdit(pap);
        m->setObjectName(QString::fromLatin1(kol));
        m_lauki.insert(QString::fromLatin1(kol), m);
        pl->addWidget(new QLabel(QString::fromUtf8(kol[0] == 'P' ? "Piesaistītie pasūtījumi :"
                                                                 : "Neatrastie kodi skenerī :"),
                                 pap),
                      pr, 0);
        pl->addWidget(m, pr++, 1);
    }
    g->addWidget(pap, 0, 2, 2, 1);

    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btClose, 2, 1, Qt::AlignRight);
    // Goes through close() so that closeEvent runs and the entries are taken over just as with the
    // window frame's button.
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // every text field takes no more than its column of the waybill holds, saying so where it is typed,
    // instead of a save the database refuses
    if (Sesija.ZOVADE_DB) ui::limitToTable(*Sesija.ZOVADE_DB, this, QStringLiteral("O_PAVADZ"));
    TranslateForm(this);
}

// Gives nullptr for a name that was not registered. That includes the combo boxes and the two
// whole-waybill check boxes, which are reached through their members.
QWidget* To_pavadzCitasZinas::Lauks(const QString& kolonna) const {
    return m_lauki.value(kolonna);
}

void To_pavadzCitasZinas::activated() {
    Sagatavot();
}

// The entries are taken over before the base class handles the close, while the boxes still hold
// what was typed.
void To_pavadzCitasZinas::closeEvent(QCloseEvent* e) {
    Aizvert();
    ui::Form::closeEvent(e);
}

// Can run repeatedly on the same window, so the menu and the lists it refills are cleared first.
// Outside Insert and Edit the values are still shown, but the boxes it handles are read-only or
// disabled.
void To_pavadzCitasZinas::Sagatavot() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    Kontejumi->clear();
    for (const KontejumaVariants& v : KontejumaVarianti(c)) {
        const QString t = v.teksts;
        // Each action keeps its own copy of the text, because v ends with its turn of the loop
        // while the action lives on until the next clear().
        Kontejumi->addAction(t, this, [this, t] { IzveletiesKontejumu(t); });
    }
    const bool redige = czRedige(m_galva);
    for (const char* k : czTeksti) {
        auto* e = static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(k)));
        e->setText(m_galva.field(QString::fromLatin1(k)).asString());
        e->setReadOnly(!redige);
    }
    for (const char* k : czSummas) {
        auto* e = static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(k)));
        e->setText(core::formatFloat(u"0.00", m_galva.field(QString::fromLatin1(k)).asDouble()));
        e->setReadOnly(!redige);
    }
    auto* dat = static_cast<QLineEdit*>(m_lauki.value(QStringLiteral("APMAKS_DAT")));
    const QDate d = m_galva.field(u"APMAKS_DAT").asDate();
    // A date up to and including 01.01.1900 counts as no date and is shown empty; Aizvert then
    // stores NULL for it. 02.01.1900 would be the first one shown.
    dat->setText(d.isValid() && d > QDate(1900, 1, 1) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    dat->setReadOnly(!redige);
    for (const char* k : czKarogi) {
        auto* cb = static_cast<QCheckBox*>(m_lauki.value(QString::fromLatin1(k)));
        // Only 'T' ticks the box; the trim lets a value padded with spaces count too, and NULL or
        // 'F' leaves it clear.
        cb->setChecked(m_galva.field(QString::fromLatin1(k)).asString().trimmed() == QLatin1String("T"));
        cb->setEnabled(redige);
    }
    // others see the lock but cannot change it
    m_lauki.value(QStringLiteral("PZ_BLOK"))->setEnabled(redige && DrikstAtbloketCZ);
    // ISPAVOUT and ISPARVPAV are links to other documents, and a number of 1 or more means linked.
    // The boxes mirror that here, and Aizvert hands their final state to NonemtPavadzSaites.
    chkIzrakstitaVisa->setChecked(m_galva.field(u"ISPAVOUT").asInt() >= 1);
    shParvNr->clear();
    const int parv = m_galva.field(u"ISPARVPAV").asInt();
    chkParvietotaVisa->setChecked(parv >= 1);
    if (parv >= 1)
        shParvNr->setText(db::scalar<QString>(
            c, QStringLiteral("SELECT NR_PAVADZ FROM O_PARPAV WHERE ISN = :ISN"), {{"ISN", parv}}));
    ISAPMAKSVEIDS->clear();
    // The text given here is only a start: the loop below reads NOSAUKUMS, which it does not
    // select, and never opens q. ApmKontiKombo has to set the real query and leave it open on the
    // first row.
    db::Query q(c, QStringLiteral("SELECT ISN FROM O_APMKONTI"));
    // Only a new waybill passes its own department; an existing one passes 0.
    ApmKontiKombo(GalvenaisSavienojums(Sesija),
                  m_galva.state() == db::DataSet::State::Insert ? m_galva.field(u"ISNODALA").asInt() : 0, q);
    for (; !q.eof(); q.next())
        ISAPMAKSVEIDS->addItem(q.field(u"NOSAUKUMS").asString(), q.field(u"ISN").asInt());
    q.close();
    // When the stored kind is not in the list, findData gives -1 and nothing is selected. Aizvert
    // skips an index below 0, so the stored value survives opening and closing the window.
    ISAPMAKSVEIDS->setCurrentIndex(ISAPMAKSVEIDS->findData(m_galva.field(u"ISAPMAKSVEIDS").asInt()));
    const struct {
        QComboBox* c;
        const char16_t* kol;
        const char* sql;
    } saraksti[] = {{QUIVOTIPS, u"QUIVOTIPS", "SELECT DISTINCT TIPS FROM O_PAVADZKONTI ORDER BY 1"},
                    {QUIVOPAMATS, u"QUIVOPAMATS", "SELECT DISTINCT PAMATS FROM O_PAVADZKONTI ORDER BY 1"}};
    for (const auto& s : saraksti) {
        s.c->clear();
        db::Query l(c, QString::fromLatin1(s.sql));
        // Blank values in O_PAVADZKONTI are left out of the choices.
        for (l.open(); !l.eof(); l.next())
            if (!l.field(0).asString().trimmed().isEmpty()) s.c->addItem(l.field(0).asString());
        // Set after the list is filled, as clear() also wipes the text. The boxes are editable, so
        // a stored value missing from the list still appears and is not lost when Aizvert writes
        // the text back.
        s.c->setCurrentText(m_galva.field(s.kol).asString());
        s.c->setEnabled(redige);
    }
    // The element type is spelled out because the widgets are of different classes, from which no
    // common list type could be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ISAPMAKSVEIDS, chkIzrakstitaVisa, chkParvietotaVisa, btKontejumi})
        w->setEnabled(redige);
}

// Puts the entries into the fields of the open header record and makes no post of its own, so they
// are saved or dropped together with the rest of the waybill. For a waybill that is only viewed it
// returns at once and changes nothing.
void To_pavadzCitasZinas::Aizvert() {
    if (!czRedige(m_galva)) return;
    for (const char* k : czTeksti) {
        const QString t = static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(k)))->text();
        // An emptied box becomes NULL, not an empty string.
        m_galva.field(QString::fromLatin1(k)).setValue(t.isEmpty() ? db::Value() : db::Value(t));
    }
    // Text that is not a number, an empty box included, is stored as 0 with no message.
    for (const char* k : czSummas)
        m_galva.field(QString::fromLatin1(k))
            .setValue(core::parseNumber(
                          static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(k)))->text().trimmed())
                          .value_or(0));
    const QDate d = core::parseDate(
        static_cast<QLineEdit*>(m_lauki.value(QStringLiteral("APMAKS_DAT")))->text().trimmed());
    // The reverse of the empty display: a cleared or unreadable date becomes NULL, a valid one is
    // stored with no time of day.
    m_galva.field(u"APMAKS_DAT").setValue(d.isValid() ? db::Value(QDateTime(d, QTime())) : db::Value());
    for (const char* k : czKarogi)
        m_galva.field(QString::fromLatin1(k))
            .setValue(static_cast<QCheckBox*>(m_lauki.value(QString::fromLatin1(k)))->isChecked() ? "T"
                                                                                                  : "F");
    // No selection means the stored kind was not found in the list, so the field is left as it is.
    if (ISAPMAKSVEIDS->currentIndex() >= 0)
        m_galva.field(u"ISAPMAKSVEIDS").setValue(ISAPMAKSVEIDS->currentData().toInt());
    m_galva.field(u"QUIVOTIPS").setValue(QUIVOTIPS->currentText());
    m_galva.field(u"QUIVOPAMATS").setValue(QUIVOPAMATS->currentText());
    // These boxes take typed text, and anything after the 20th character is cut off before it
    // reaches the field.
    for (QComboBox* c : {INTRA_DARV, INTRA_TRANSP, INTRA_PIEGADE})
        m_galva.field(c->objectName()).setValue(c->currentText().left(20));
    for (QComboBox* c : {PVN_DOKVEIDS, PVN_DARVEIDS})
        if (c->currentIndex() >= 0) m_galva.field(c->objectName()).setValue(c->currentIndex());
    for (const CzSkaitlis& k : czSkaitli)
        m_galva.field(QString::fromLatin1(k.kol))
            .setValue(
                core::parseNumber(
                    static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(k.kol)))->text().trimmed())
                    .value_or(0));
    for (const char* k : {"D365_READY", "HORIZON_READY"})
        m_galva.field(QString::fromLatin1(k))
            .setValue(static_cast<QCheckBox*>(m_lauki.value(QString::fromLatin1(k)))->isChecked() ? "T"
                                                                                                  : "F");
    const std::optional<double> hid = core::parseNumber(
        static_cast<QLineEdit*>(m_lauki.value(QStringLiteral("HORIZON_ID")))->text().trimmed());
    m_galva.field(u"HORIZON_ID").setValue(hid ? db::Value(qint64(*hid)) : db::Value());
    for (const char* k : {"PIESAIST_PASUT", "DUNO_NEATRASTIE"})
        m_galva.field(QString::fromLatin1(k))
            .setValue(static_cast<QPlainTextEdit*>(m_lauki.value(QString::fromLatin1(k)))->toPlainText());
    // Called last, after the plain fields are set, with the final state of the two boxes that
    // Sagatavot ticked from ISPAVOUT and ISPARVPAV.
    NonemtPavadzSaites(m_galva, chkIzrakstitaVisa->isChecked(), chkParvietotaVisa->isChecked());
}

// The template is applied to the header first, and the eight account boxes are then refreshed from
// it. Without the refresh Aizvert would write the old box texts over the chosen accounts. Other
// boxes are not touched, so what was typed there stays.
void To_pavadzCitasZinas::IzveletiesKontejumu(const QString& teksts) {
    if (!czRedige(m_galva)) return;
    PieliktKontejumu(m_galva, teksts);
    for (const char* k : {"PREC_DEB", "PREC_KRED", "PRPVN_DEB", "PRPVN_KRED", "TARA_DEB", "TARA_KRED",
                          "TAPVN_DEB", "TAPVN_KRED"})
        static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(k)))
            ->setText(m_galva.field(QString::fromLatin1(k)).asString());
}

// kura is the cost row from 0 to 4: row 2 reads czSummas[4] and [5], CITAS_IZM and CITAS_18. It
// works on the boxes alone; the fields get the amounts in Aizvert.
void To_pavadzCitasZinas::IzmaksaIzieta(int kura) {
    if (!czRedige(m_galva)) return;
    auto* summa = static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(czSummas[2 * kura])));
    auto* pvn = static_cast<QLineEdit*>(m_lauki.value(QString::fromLatin1(czSummas[2 * kura + 1])));
    // The VAT already in the box is passed along with the amount, the supplier's VAT status and
    // the default rate. Unreadable text counts as 0 in both boxes.
    const auto p = IzmaksuPvnPriekslikums(
        core::parseNumber(summa->text().trimmed()).value_or(0),
        core::parseNumber(pvn->text().trimmed()).value_or(0),
        PiegadatajsBezPvn(*Sesija.ZOVADE_DB, m_galva.field(u"ISKLIENT").asInt()), Sesija.DEF_PVN);
    // The suggestion is optional; when there is none, the VAT box keeps its content.
    if (p) pvn->setText(core::formatFloat(u"0.00", *p));
}

// vieta is 1 to 3, as in the column names. An empty text from PievienotDokumentu means success;
// otherwise the text is shown and the name box stays unchanged.
void To_pavadzCitasZinas::PievienotDokumentuClick(int vieta, const QString& cels) {
    const QString zina = PievienotDokumentu(m_galva, cels, vieta);
    if (!zina.isEmpty()) {
        ui::msg().show(zina);
        return;
    }
    // Shows the name now in the header. Without this the box would keep its old text, and Aizvert
    // would write that over the new name.
    static_cast<QLineEdit*>(m_lauki.value(QStringLiteral("ATTACH_%1_NAME").arg(vieta)))
        ->setText(m_galva.field(QStringLiteral("ATTACH_%1_NAME").arg(vieta)).asString());
}

// Also works on a waybill that is only viewed; in that case the stored name is used and the header
// is not written.
void To_pavadzCitasZinas::ApskatitDokumentuClick(int vieta) {
    // a name typed here is the one the file gets
    if (czRedige(m_galva))
        m_galva.field(QStringLiteral("ATTACH_%1_NAME").arg(vieta))
            .setValue(
                static_cast<QLineEdit*>(m_lauki.value(QStringLiteral("ATTACH_%1_NAME").arg(vieta)))->text());
    // A blank report folder in the session falls back to the working folder of DokumentuIzvade;
    // the trim makes a setting of spaces alone count as blank.
    const QString mape = Sesija.AtskaisuKatalogs.trimmed().isEmpty() ? DokumentuIzvade::DarbaKatalogs()
                                                                     : Sesija.AtskaisuKatalogs;
    const QString zina = ApskatitDokumentu(m_galva, vieta, mape);
    if (!zina.isEmpty()) ui::msg().show(zina);
}
