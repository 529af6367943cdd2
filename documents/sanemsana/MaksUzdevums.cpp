/*
 * Lets the user mark a supplier's waybills, composes the purpose and amount of a payment order
 * from them, stores the order and previews its print. activated() loads the payee and the list.
 * After that, a change of marks, sort column or purpose option ends in SastaditPamatojumu(), which
 * rebuilds both texts from Atzimetas(). The list's SQL depends on Filtrs, so Filtrs must be filled
 * before the form is shown. m_atzimes holds the marks in the order they were made, and reopening
 * the list empties it. btDrukatClick() checks the input, writes, fills the print form and only
 * then reopens the list.
 */
#include "documents/sanemsana/MaksUzdevums.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Sumlat.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

// The shared instance that GetMaksUzd() works with; the destructor sets it back to null when it
// points at the form being destroyed.
TMaksUzd* MaksUzd = nullptr;

TMaksUzd* GetMaksUzd(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(MaksUzd, owner, dati);
}

namespace {

// Read in the constructor and written in the destructor, so the value names used in the two places
// must stay the same.
const char muRegAtslega[] = "Software\\Tolvern\\Kalnavo\\MaksUzdevums";

} // namespace

// Builds the widgets, connects them, fills in the payer and then restores the saved settings. No
// waybills are loaded here, because Filtrs has not been set yet; activated() does that.
TMaksUzd::TMaksUzd(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TMaksUzd")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Maksājuma uzdevums"));
    auto* g = new QGridLayout(this);
    auto edit = [this](const char* n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(n));
        return e;
    };
    auto poga = [this](const char* n, const char* t) {
        auto* b = new QPushButton(QString::fromUtf8(t), this);
        b->setObjectName(QString::fromLatin1(n));
        return b;
    };
    Numurs = edit("Numurs");
    btNextNumber = poga("btNextNumber", "Nākošais numurs");
    Datums = new QDateEdit(core::today(), this);
    Datums->setObjectName(QStringLiteral("Datums"));
    Datums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Datums->setCalendarPopup(true);
    g->addWidget(new QLabel(QStringLiteral("Numurs"), this), 0, 0);
    g->addWidget(Numurs, 0, 1);
    g->addWidget(btNextNumber, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Datums"), this), 0, 3);
    g->addWidget(Datums, 0, 4);
    // Builds one party's box, with a row for each entry of lauki, and stores the new edits through
    // the pointers given. nos and banka are assigned only when a field name with the matching
    // ending comes up. A list without such a name would leave the button null for the connect
    // calls further down.
    auto grupa = [&](int kol, const QString& virsraksts, QPushButton*& nos, QPushButton*& banka,
                     const char* bankasPoga, const char* bankasTeksts,
                     std::initializer_list<std::pair<QLineEdit**, const char*>> lauki) {
        auto* box = new QGroupBox(virsraksts, this);
        auto* l = new QGridLayout(box);
        int r = 0;
        for (const auto& [kur, vards] : lauki) {
            *kur = edit(vards);
            (*kur)->setParent(box);
            // room for the longest account number, and so for a name or an address of that length
            (*kur)->setMinimumWidth((*kur)->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('0'))) +
                                    16);
            const QString v = QString::fromLatin1(vards);
            QWidget* virs = nullptr;
            // The name field and the bank name field get a button in place of a label, because
            // their values can be picked from a list. Both endings are needed: the payer's field
            // is MAKS_GNOS, the payee's SAN_GNOSEdit.
            if (v.endsWith(QLatin1String("GNOS")) || v.endsWith(QLatin1String("GNOSEdit"))) {
                nos = new QPushButton(QStringLiteral("Nosaukums"), box);
                nos->setObjectName(kol == 0 ? QStringLiteral("btMaksatajs") : QStringLiteral("btSanemejs"));
                virs = nos;
            } else if (v.endsWith(QLatin1String("BANKNOS"))) {
                banka = new QPushButton(QString::fromUtf8(bankasTeksts), box);
                banka->setObjectName(QString::fromLatin1(bankasPoga));
                virs = banka;
            } else {
                // The key is the part of the field name after the first underscore: MAKS_REG_NR
                // gives REG_NR, and so does SAN_REG_NR. The account has two keys because the names
                // differ, NORR_KONT for the payer and NOR_KONT for the payee. A name with no entry
                // here gets an empty label.
                static const QHash<QString, QString> uzraksti = {
                    {"REG_NR", "Reģ.Nr."},      {"ADRESE", "Adrese"},        {"BANKKOD", "Bankas kods"},
                    {"KOR_KONT", "Kor. konts"}, {"NORR_KONT", "Nor. konts"}, {"NOR_KONT", "Nor. konts"}};
                virs = new QLabel(uzraksti.value(v.section(QLatin1Char('_'), 1)), box);
            }
            l->addWidget(virs, r, 0);
            l->addWidget(*kur, r++, 1);
        }
        // The payer's box covers columns 0 to 2 and the payee's columns 3 and 4, so together they
        // fill the five columns of the outer grid.
        g->addWidget(box, 1, kol * 3, 1, kol == 0 ? 3 : 2);
    };
    grupa(0, QStringLiteral("Maksātājs"), btMaksatajs, btMaks_banka, "btMaks_banka", "Maksātāja banka",
          {{&MAKS_GNOS, "MAKS_GNOS"},
           {&MAKS_REG_NR, "MAKS_REG_NR"},
           {&MAKS_ADRESE, "MAKS_ADRESE"},
           {&MAKS_BANKNOS, "MAKS_BANKNOS"},
           {&MAKS_BANKKOD, "MAKS_BANKKOD"},
           {&MAKS_KOR_KONT, "MAKS_KOR_KONT"},
           {&MAKS_NORR_KONT, "MAKS_NORR_KONT"}});
    grupa(1, QStringLiteral("Saņēmējs"), btSanemejs, btSanBanka, "btSanBanka", "Saņēmēja banka",
          {{&SAN_GNOSEdit, "SAN_GNOSEdit"},
           {&SAN_REG_NR, "SAN_REG_NR"},
           {&SAN_ADRESE, "SAN_ADRESE"},
           {&SAN_BANKNOS, "SAN_BANKNOS"},
           {&SAN_BANKKOD, "SAN_BANKKOD"},
           {&SAN_KOR_KONT, "SAN_KOR_KONT"},
           {&SAN_NOR_KONT, "SAN_NOR_KONT"}});
    PAMATS = edit("PAMATS");
    KOP_SUMMA = edit("KOP_SUMMA");
    shValuta = edit("shValuta");
    g->addWidget(new QLabel(QStringLiteral("Pamatojums"), this), 2, 0);
    g->addWidget(PAMATS, 2, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Summa"), this), 3, 0);
    g->addWidget(KOP_SUMMA, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Valūta (valūtas MU)"), this), 3, 2);
    g->addWidget(shValuta, 3, 3);
    auto cb = [this](const char* n, const char* t) {
        auto* c = new QCheckBox(QString::fromUtf8(t), this);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    chkPamatsArNodalam = cb("chkPamatsArNodalam", "Pamatojumā ievietot arī nodaļas nosaukumu");
    chkAriDatums = cb("chkAriDatums", "Pamatojumā arī datumu");
    chkAriSummu = cb("chkAriSummu", "Pamatojumā arī summu");
    chkRekinatIIN = cb("chkRekinatIIN", "Rēķināt IIN");
    g->addWidget(chkPamatsArNodalam, 4, 0, 1, 2);
    g->addWidget(chkAriDatums, 4, 2);
    g->addWidget(chkAriSummu, 4, 3);
    g->addWidget(chkRekinatIIN, 4, 4);
    grdMUPavadzimes = new ui::Grid(this, QStringLiteral("grdMUPavadzimes"));
    grdMUPavadzimes->setMultiMark(true);
    g->addWidget(grdMUPavadzimes, 5, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("(Ar zaļu krāsu atzīmētas jau izdrukātās pavadzīmes)"), this), 6,
                 0, 1, 3);
    btDrukat = poga("btDrukat", "D&rukāt");
    BtClose = poga("BtClose", "Aizvērt");
    g->addWidget(btDrukat, 6, 3);
    g->addWidget(BtClose, 6, 4);

    Saraksts.setConnection(*Sesija.ZOVADE_DB);
    // A statement that yields no rows, in place until atvertSarakstu() sets the real one.
    Saraksts.setSelectSql(QStringLiteral("SELECT 1 ISN FROM N_ISI WHERE 1=0"));
    for (const char* f : {"APMAKS_SUM", "KOPSUMMA", "PARADASUMMA", "TRANSP_18"})
        Saraksts.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    grdMUPavadzimes->setColumns({{"NODALA", "Nodaļa"},
                                 {"APM_LIDZ", "Apmaksāt līdz"},
                                 {"DAT_SANEM", "Saņemšanas datums"},
                                 {"NR_PAVADZ", "Pavadzīmes Nr."},
                                 {"APMAKS_SUM", "Apmaksātā summa"},
                                 {"KOPSUMMA", "Kopējā summa"},
                                 {"PARADASUMMA", "Parāds"},
                                 {"TRANSP_18", "Transporta PVN"}});
    // Rows whose MUPRNFLAG is T are drawn green, as the note under the grid tells the user;
    // nullopt leaves the grid's own colour.
    grdMUPavadzimes->textColour = [](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        if (ds.value(row, u"MUPRNFLAG").toString().trimmed() == QLatin1String("T"))
            return QColor(Qt::darkGreen);
        return std::nullopt;
    };
    // A new sort order means a new query, which drops the marks, so the purpose and the amount
    // have to be composed again.
    grdMUPavadzimes->titleClicked = [this](const QString& lauks) {
        Filtrs.kartiba = MaksUzdKartibaPecKlikska(lauks, Filtrs.kartiba);
        atvertSarakstu();
        SastaditPamatojumu();
    };
    connect(btNextNumber, &QPushButton::clicked, this, [this] { NakamaisNumurs(); });
    connect(btDrukat, &QPushButton::clicked, this, [this] { btDrukatClick(); });
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btSanemejs, &QPushButton::clicked, this, [this] { btSanemejsClick(); });
    connect(btMaksatajs, &QPushButton::clicked, this, [this] { btMaksatajsClick(); });
    connect(btMaks_banka, &QPushButton::clicked, this, [this] { btMaks_bankaClick(); });
    connect(btSanBanka, &QPushButton::clicked, this, [this] { btSanBankaClick(); });
    // Connected before the saved settings are read, so a setChecked() below that changes a box
    // already runs SastaditPamatojumu(). The list is not open at that point, and Atzimetas()
    // answers with no rows.
    for (QCheckBox* c : {chkPamatsArNodalam, chkAriDatums, chkAriSummu, chkRekinatIIN})
        connect(c, &QCheckBox::toggled, this, [this] { SastaditPamatojumu(); });
    TranslateForm(this);

    MAKS_GNOS->setText(Sesija.ISIORGNOS);
    MAKS_BANKNOS->setText(Sesija.ISIBANKNOS);
    MAKS_BANKKOD->setText(Sesija.ISIBANKKODS);
    MAKS_NORR_KONT->setText(Sesija.ISINORREKINS);
    MAKS_REG_NR->setText(Sesija.ISIREGNR);
    MAKS_ADRESE->setText(Sesija.ISIORGADR);
    // The correspondent account is queried from N_ISI, while the other payer fields come from the
    // session. FIRST 1 keeps the result to a single value.
    MAKS_KOR_KONT->setText(
        db::scalar<QString>(*Sesija.ZOVADE_DB, QStringLiteral("SELECT FIRST 1 ISIKORKONTS FROM N_ISI"))
            .trimmed());
    // a value that cannot be read is passed over
    reg::RegKey k;
    if (k.openKey(QString::fromLatin1(muRegAtslega), false)) {
        // Returns true only when the value exists and darbs got through without a core::Error.
        // Each setting is read on its own, so one bad value does not stop the ones after it.
        auto lasit = [&k](const char* vards, const std::function<void(const QString&)>& darbs) {
            const QString v = QString::fromLatin1(vards);
            if (!k.valueExists(v)) return false;
            try {
                darbs(v);
                return true;
            } catch (const core::Error&) {
                return false;
            }
        };
        lasit("PamatsArNodalam", [&](const QString& v) { chkPamatsArNodalam->setChecked(k.readBool(v)); });
        lasit("Kartiba", [&](const QString& v) { Filtrs.kartiba = k.readString(v); });
        lasit("PamatsDatums", [&](const QString& v) { chkAriDatums->setChecked(k.readBool(v)); });
        lasit("PamatsSumma", [&](const QString& v) { chkAriSummu->setChecked(k.readBool(v)); });
        // The size is applied only when both numbers were read and are above zero. With no stored
        // Height the Width is not even tried, and the form keeps its default size.
        int augstums = 0;
        if (lasit("Height", [&](const QString& v) { augstums = k.readInteger(v); }))
            lasit("Width", [&](const QString& v) {
                const int platums = k.readInteger(v);
                if (augstums > 0 && platums > 0) resize(platums, augstums);
            });
    }
    // Comes after setColumns(), as the saved layout applies to columns that already exist.
    IeladetGridSetup(grdMUPavadzimes);
}

TMaksUzd::~TMaksUzd() {
    // The grid is a child widget, destroyed by the base class after Saraksts, Filtrs and the other
    // members are gone. Dropping the callbacks first means none of them can run against members
    // that no longer exist.
    grdMUPavadzimes->textColour = nullptr;
    grdMUPavadzimes->titleClicked = nullptr;
    reg::RegKey k;
    if (k.openKey(QString::fromLatin1(muRegAtslega), true)) {
        // Filtrs.kartiba carries the last column clicked, so the list opens in the same order next
        // time.
        k.writeString(QStringLiteral("Kartiba"), Filtrs.kartiba);
        k.writeBool(QStringLiteral("PamatsArNodalam"), chkPamatsArNodalam->isChecked());
        k.writeBool(QStringLiteral("PamatsDatums"), chkAriDatums->isChecked());
        k.writeBool(QStringLiteral("PamatsSumma"), chkAriSummu->isChecked());
        k.writeInteger(QStringLiteral("Height"), height());
        k.writeInteger(QStringLiteral("Width"), width());
    }
    SaglabatGridSetup(grdMUPavadzimes);
    // The comparison keeps the pointer intact if it refers to another instance.
    if (MaksUzd == this) MaksUzd = nullptr;
}

// Each activation starts again from the client in Filtrs: the payee's fields are reloaded and the
// marks are lost.
void TMaksUzd::activated() {
    // printing stores the order as payment rows to be paid later: the payments' right to add
    btDrukat->setEnabled(IrTiesibas(Sesija, QStringLiteral("12"), 2));
    // Has to be reset before IeladetPavadzimes(), which only ever sets it to 1.
    Rekviziti2 = 0;
    IeladetPavadzimes();
    // A number already in the field is kept; only a blank one is replaced.
    if (Numurs->text().trimmed().isEmpty()) NakamaisNumurs();
}

// Runs the list's query anew for the current Filtrs and drops the marks. It does not touch the
// purpose or the amount, so each caller follows it with SastaditPamatojumu().
void TMaksUzd::atvertSarakstu() {
    db::Params p;
    Saraksts.close();
    // Returns the statement and fills p with the parameters it needs. Those of the previous
    // statement are cleared before the new ones are set, since the set can change with the filter.
    Saraksts.setSelectSql(MaksUzdSarakstaSql(Filtrs, p));
    Saraksts.clearParams();
    for (const auto& [n, v] : p.items())
        Saraksts.setParam(n, v);
    Saraksts.open();
    // Binding and connecting happen on the first opening only. A further connect on each reopening
    // would run the handler several times for one change.
    if (grdMUPavadzimes->dataSet() != &Saraksts) {
        grdMUPavadzimes->bind(Saraksts);
        // the amount goes to the waybills in the order they were marked
        connect(grdMUPavadzimes->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            // The keys the grid reports as marked now, in the grid's order, which need not be the
            // order of marking.
            QList<int> tagad;
            for (const qint64 k : grdMUPavadzimes->markedKeys())
                tagad << int(k);
            // Marks that still stand keep their old places, and those taken off drop out. With
            // m_atzimes 7, 3 and the grid reporting 3, 5, 7, this loop gives 7, 3.
            QList<int> jauna;
            for (const int k : m_atzimes)
                if (tagad.contains(k)) jauna << k;
            // New marks go to the end: in the same example 5 is added, giving 7, 3, 5. If 3 is
            // then unmarked, 7, 5 remains.
            for (const int k : tagad)
                if (!jauna.contains(k)) jauna << k;
            m_atzimes = jauna;
            SastaditPamatojumu();
        });
    }
    // The keys belong to the result that was just replaced, so the remembered order and the grid's
    // marks are emptied together.
    m_atzimes.clear();
    grdMUPavadzimes->clearMarks();
}

// Fills the payee from the client in Filtrs.klients, then reopens the list. If no such client
// exists, the payee's fields stay as they were, but the list is still reopened.
void TMaksUzd::IeladetPavadzimes() {
    // The left join keeps a client that has no bank; its bank name and code then come out empty.
    db::Query k(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT K.GNOS, K.REGNR, K.KONTS, K.KORKONTS, K.ADRESE, K.MAKSATAJS, "
                       "K.MAKSAT_REGNR, K.REKINAT_IIN, B.GNOS BANKA, B.KODS FROM N_KLIENT K LEFT JOIN "
                       "N_BANKA B ON B.ISN = K.ISBANKA WHERE K.ISN = :ISN"));
    k.setParam(u"ISN", Filtrs.klients);
    k.open();
    if (!k.eof()) {
        const QString maks = k.field(u"MAKSATAJS").asString().trimmed(),
                      maksReg = k.field(u"MAKSAT_REGNR").asString().trimmed();
        // The question appears only if the client has both a payer name and a payer registration
        // number, and No is the default. Yes replaces just those two fields; the account, address
        // and bank still come from the client itself.
        if (!maks.isEmpty() && !maksReg.isEmpty() &&
            ui::msg().ask(
                TranslateLine(QStringLiteral("TMaksUzd"), QStringLiteral("LoadPavadzimesQ1"),
                              QStringLiteral("Vai datus ņemt no klientu sarakstā ievadītajiem Maksātāja "
                                             "rekvizītiem ?")),
                QString(), ui::Yes | ui::No, ui::No) == ui::Yes) {
            SAN_GNOSEdit->setText(maks);
            SAN_REG_NR->setText(maksReg);
            // Remembers the answer for btDrukatClick(), which passes it on with the order's
            // header.
            Rekviziti2 = 1;
        } else {
            SAN_GNOSEdit->setText(k.field(u"GNOS").asString());
            SAN_REG_NR->setText(k.field(u"REGNR").asString());
        }
        SAN_NOR_KONT->setText(k.field(u"KONTS").asString());
        SAN_KOR_KONT->setText(k.field(u"KORKONTS").asString());
        SAN_ADRESE->setText(k.field(u"ADRESE").asString());
        // If this changes the box, SastaditPamatojumu() runs at once, still over the list from
        // before. The call at the end of the method settles the result for the new list.
        chkRekinatIIN->setChecked(k.field(u"REKINAT_IIN").asString().trimmed() == QLatin1String("T"));
        SAN_BANKNOS->setText(k.field(u"BANKA").asString());
        SAN_BANKKOD->setText(k.field(u"KODS").asString());
    }
    k.close();
    atvertSarakstu();
    SastaditPamatojumu();
}

// Turns the remembered keys into full rows. The order matters, as the amount is given to the
// waybills in this sequence.
QList<MaksUzdRinda> TMaksUzd::Atzimetas() const {
    QList<MaksUzdRinda> l;
    // Needed because SastaditPamatojumu() can be called from the constructor, before the list has
    // been opened.
    if (!Saraksts.active()) return l;
    // The outer loop runs over the marks rather than the rows, and that is what keeps the order of
    // marking. A key not found among the fetched rows adds nothing.
    for (const int isn : m_atzimes) {
        for (int r = 0; r < Saraksts.fetchedCount(); ++r) {
            if (Saraksts.value(r, u"ISN").toInt() != isn) continue;
            MaksUzdRinda m;
            m.isn = isn;
            m.nodala = Saraksts.value(r, u"ISNODALA").toInt();
            m.nodalasNos = Saraksts.value(r, u"NODALA").toString();
            m.serija = Saraksts.value(r, u"PZ_SERIJA").toString();
            m.numurs = Saraksts.value(r, u"NR_PAVADZ").toString();
            m.sanem = Saraksts.value(r, u"DAT_SANEM").toDateTime().date();
            m.parads = Saraksts.value(r, u"PARADASUMMA").toDouble();
            l << m;
        }
    }
    return l;
}

// Overwrites both PAMATS and KOP_SUMMA. Text typed there by hand lasts only until the next change
// of marks, sort order or options, so hand edits belong just before printing.
void TMaksUzd::SastaditPamatojumu() {
    MaksUzdIespejas o;
    o.iin = chkRekinatIIN->isChecked();
    o.arNodalam = chkPamatsArNodalam->isChecked();
    o.arDatumu = chkAriDatums->isChecked();
    o.arSummu = chkAriSummu->isChecked();
    const MaksUzdPamatojums p = MaksUzdSastadit(*Sesija.ZOVADE_DB, Atzimetas(), o);
    PAMATS->setText(p.pamats);
    KOP_SUMMA->setText(p.summasTeksts);
}

// On a database error the message is shown and Numurs keeps its earlier text.
void TMaksUzd::NakamaisNumurs() {
    try {
        Numurs->setText(MaksUzdNakamaisNumurs(*Sesija.ZOVADE_DB, core::today()));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// The order of the steps matters: checks first, then the write, then the labels, and the list is
// reopened last. Every return before the write leaves the marks and fields as they are, so the
// user can correct the input and try again.
bool TMaksUzd::btDrukatClick() {
    if (Numurs->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("MaksUzd"), QStringLiteral("btDrukatClick1"),
                                     QStringLiteral("Maksājuma uzdevuma numurs nedrīkst būt tukš !!!")));
        return false;
    }
    // The parsed number serves as a check and for the printed amount. The write below receives the
    // text of the field itself.
    const std::optional<double> summa = core::parseNumber(KOP_SUMMA->text().trimmed());
    if (!summa) {
        ui::msg().show(TranslateLine(QStringLiteral("MaksUzdevums"), QStringLiteral("Summanavskaitlis1"),
                                     QStringLiteral("Summa nav skaitlis !!!")));
        KOP_SUMMA->setFocus();
        return false;
    }
    // Answering No, the default, stops here with nothing written. Yes fetches a new number and
    // carries on.
    if (MaksUzdNumursAiznemts(*Sesija.ZOVADE_DB, Numurs->text(), core::today())) {
        if (ui::msg().ask(
                TranslateLine(QStringLiteral("TMaksUzd"), QStringLiteral("btDrukatClickQ1"),
                              QStringLiteral("Atkārtojas maksājumu uzdevumu numuri !!!\nVai piešķirt "
                                             "nākamo brīvo numuru ?")),
                QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
            return false;
        NakamaisNumurs();
    }
    // Built after the duplicate check, so that it takes the new number if one was assigned. The
    // payer's and payee's text fields are not part of it; they only go to the printed labels.
    MaksUzdGalva g{Numurs->text(), Datums->date(),   PAMATS->text(),
                   Filtrs.klients, shValuta->text(), Rekviziti2};
    try {
        MaksUzdSaglabat(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), g, Atzimetas(), KOP_SUMMA->text());
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TMaksUzd::btDrukatClick"), e.message(), e.detail());
        return false;
    }
    // Created at the first print and reused afterwards, so each label must be set every time or it
    // would show the previous order's text.
    if (!m_forma) m_forma = std::make_unique<TPrMaksUzd>(*Sesija.ZOVADE_DB);
    m_forma->QuickRep1.title =
        TranslateLine(QStringLiteral("TParcenosana"), QStringLiteral("btDrukatClickH1"),
                      QStringLiteral("Maksāšanas uzdevums"));
    auto set = [this](const char* el, const QString& t) { m_forma->Teksts(el)->caption = t; };
    set("NumursLabel", Numurs->text());
    set("DatumsLabel", Datums->date().toString(QStringLiteral("dd.MM.yyyy")));
    // The payer, payee and label arrays run in parallel, and a field added to one needs its
    // partner at the same index in the others. Index 2, for example, puts MAKS_REG_NR into
    // Maks_reg_nrLabel and SAN_REG_NR into San_reg_nrLabel.
    const QLineEdit* maks[] = {MAKS_GNOS,    MAKS_ADRESE,   MAKS_REG_NR,   MAKS_BANKNOS,
                               MAKS_BANKKOD, MAKS_KOR_KONT, MAKS_NORR_KONT};
    const QLineEdit* san[] = {SAN_GNOSEdit, SAN_ADRESE,   SAN_REG_NR,  SAN_BANKNOS,
                              SAN_BANKKOD,  SAN_KOR_KONT, SAN_NOR_KONT};
    const char* const beigas[] = {"gnosLabel",    "adreseLabel",   "reg_nrLabel",   "banknosLabel",
                                  "bankkodLabel", "kor_kontLabel", "norr_kontLabel"};
    for (int i = 0; i < 7; ++i) {
        set((QByteArray("Maks_") + beigas[i]).constData(), maks[i]->text());
        set((QByteArray("San_") + beigas[i]).constData(), san[i]->text());
    }
    // Rounded once, so that the figure and the amount in words agree. The figure is padded to ten
    // characters: 12.5 prints as five spaces and 12.50. A blank currency is printed as EUR, while
    // SumLat gets the currency text trimmed, even if that is empty.
    const double s = core::roundMoney(*summa);
    set("Kop_summaLabel", core::format(u"%10.2f", {s}));
    set("shValutaLabel", shValuta->text().trimmed().isEmpty() ? QStringLiteral("EUR") : shValuta->text());
    set("SumVardLabel", SumLat(s, shValuta->text().trimmed(), QString()));
    set("PamatsLabel", PAMATS->text());
    // the rows are written: the list shows them green
    atvertSarakstu();
    // The marks are gone by now, so this recomposes PAMATS and KOP_SUMMA for an empty selection.
    // The labels had to be filled before this point, as they take their text from those fields.
    SastaditPamatojumu();
    m_forma->QuickRep1.preview(this);
    return true;
}

// Switches the form to another client. Leaving the picker without a choice changes nothing.
void TMaksUzd::btSanemejsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), this, Filtrs.klients);
    if (k <= 0) return;
    Filtrs.klients = k;
    // An answer given for the previous client must not carry over to the new one.
    Rekviziti2 = 0;
    IeladetPavadzimes();
}

// Fills the payer's fields from a client record. Filtrs stays untouched, so the list, the marks
// and the amount remain as they are.
void TMaksUzd::btMaksatajsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), this, 0);
    if (k <= 0) return;
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT K.GNOS, K.KONTS, K.KORKONTS, K.REGNR, K.ADRESE, B.GNOS BANKA, B.KODS "
                       "FROM N_KLIENT K LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA WHERE K.ISN = :ISN"));
    q.setParam(u"ISN", k);
    q.open();
    // The fields are written only once a row has been found, so a key without one leaves the
    // present payer in place.
    if (q.eof()) return;
    MAKS_GNOS->setText(q.field(u"GNOS").asString());
    MAKS_NORR_KONT->setText(q.field(u"KONTS").asString());
    MAKS_KOR_KONT->setText(q.field(u"KORKONTS").asString());
    MAKS_REG_NR->setText(q.field(u"REGNR").asString());
    MAKS_ADRESE->setText(q.field(u"ADRESE").asString());
    MAKS_BANKNOS->setText(q.field(u"BANKA").asString());
    MAKS_BANKKOD->setText(q.field(u"KODS").asString());
}

namespace {
// Shared by both bank buttons; tuksiJaNav decides whether leaving the picker without a choice
// empties the fields or keeps them.
void muBanka(db::Connection& c, QWidget* owner, QLineEdit* nos, QLineEdit* kods, bool tuksiJaNav) {
    const int k = PickKey(Window("Klasifikators"), owner, 0, QStringLiteral("N_BANKA"));
    // the payer keeps its bank when none is chosen; the payee's is cleared
    if (k <= 0 && !tuksiJaNav) return;
    db::Query q(c, QStringLiteral("SELECT GNOS, KODS FROM N_BANKA WHERE ISN = :ISN"));
    q.setParam(u"ISN", k);
    q.open();
    // For the payee the query runs even without a choice. A key such as 0 that matches no bank
    // gives an empty result, and that is what clears both fields.
    nos->setText(q.eof() ? QString() : q.field(u"GNOS").asString());
    kods->setText(q.eof() ? QString() : q.field(u"KODS").asString());
}
} // namespace

void TMaksUzd::btMaks_bankaClick() {
    muBanka(*Sesija.ZOVADE_DB, this, MAKS_BANKNOS, MAKS_BANKKOD, false);
}

void TMaksUzd::btSanBankaClick() {
    muBanka(*Sesija.ZOVADE_DB, this, SAN_BANKNOS, SAN_BANKKOD, true);
}
