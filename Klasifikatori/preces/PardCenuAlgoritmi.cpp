/*
 * Shows the formula and rounding columns of one goods card as text fields and starts the
 * recalculations and copies that use them. Typing and menu tokens go straight into Karte, so the
 * card, not the fields, holds the current text, and m_saglabatas keeps the values to put back on
 * cancel. Karte, SaglabatKarti and LabotAtlauts must be set before the window is shown, because
 * showing loads the fields from them. The recalculations and copies store the card first, then
 * call the database functions, which work on stored rows or on formulas read from the card.
 */
#include "Klasifikatori/preces/PardCenuAlgoritmi.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextFit.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Looks up a text of this window by its key, with the Latvian text passed along. The key is read
// as Latin-1 and must stay plain ASCII, while the text is UTF-8 because of its Latvian letters.
QString pcaTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("PardCenuAlgoritmi"), QLatin1String(atslega),
                         QString::fromUtf8(teksts));
}

// Focusing a formula field makes it the target of the token menus.
class PcaFokuss : public QObject {
public:
    // The field is passed as the parent, so each filter is destroyed together with the field it
    // watches.
    PcaFokuss(TPardCenuAlgoritmi* logs, QString kods, QObject* vecaks)
        : QObject(vecaks), m_logs(logs), m_kods(std::move(kods)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only the code is noted here; the event goes on to the base class, so the field still
        // gets its focus as usual. The code stays after the focus moves to a menu, which is what
        // lets a token find its field.
        if (e->type() == QEvent::FocusIn) m_logs->AktivaisLauks = m_kods;
        return QObject::eventFilter(o, e);
    }

private:
    TPardCenuAlgoritmi* m_logs;
    QString m_kods;
};

} // namespace

// Builds the menus, the 50 fields and the buttons once. Nothing is read from the card here, since
// Karte is set later; the values and the rights arrive in IeladetLaukus().
TPardCenuAlgoritmi::TPardCenuAlgoritmi(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PardCenuAlgoritmi")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārdošanas cenu veidošanas algoritmi"));
    auto* v = new QVBoxLayout(this);
    Izvelne = new QMenuBar(this);
    v->setMenuBar(Izvelne);
    auto* tokeni = Izvelne->addMenu(QStringLiteral("Ievietojamās vērtības"));
    auto* darbibas = Izvelne->addMenu(QStringLiteral("Pieļaujamās operācijas"));
    // The value is captured by copy, because the menu entry fires long after the constructor's
    // local strings are gone.
    auto ievietot = [this](QMenu* m, const QString& teksts, const QString& vertiba) {
        connect(m->addAction(teksts), &QAction::triggered, this,
                [this, vertiba] { IevietotVertibu(vertiba); });
    };
    ievietot(tokeni, QStringLiteral("Jaunā iepirkuma cena <JIC>"), QStringLiteral("<JIC>"));
    ievietot(tokeni, QStringLiteral("Jaunā iepirkuma cena <JIC_2>"), QStringLiteral("<JIC_2>"));
    auto* pard = tokeni->addMenu(QStringLiteral("Pārdošanas cenas"));
    auto* piec = tokeni->addMenu(QStringLiteral("Piecenojuma pocenti"));
    auto* jaunas = tokeni->addMenu(QStringLiteral("Jaunā cena"));
    // One %1 argument fills both places in a menu text: for n = 3 the entry reads "3. pārdošanas
    // cena <PCENA3>" and inserts "<PCENA3>".
    for (int n = 1; n <= 16; ++n) {
        ievietot(pard, QStringLiteral("%1. pārdošanas cena <PCENA%1>").arg(n),
                 QStringLiteral("<PCENA%1>").arg(n));
        ievietot(piec, QStringLiteral("%1. Piecenojuma procents <PIEC_%1>").arg(n),
                 QStringLiteral("<PIEC_%1>").arg(n));
        ievietot(jaunas, QStringLiteral("%1. Jaunā cena <NEWCENA%1>").arg(n),
                 QStringLiteral("<NEWCENA%1>").arg(n));
    }
    // The first text is the menu entry, the second is what gets inserted. The percentage tokens
    // carry their own multiplication sign, so choosing the logistics entry after "<PIC>" gives
    // "<PIC>*<LOGISTIKA>" without a separate operator.
    const std::pair<const char*, const char*> citi[] = {{"PVN Nodoklis <PVN>", "<PVN>"},
                                                        {"Kataloga cena valūtā <KCV>", "<KCV>"},
                                                        {"Pēdējā iepirkuma cena <PIC>", "<PIC>"},
                                                        {"Net cena <NET>", "<NET>"},
                                                        {"Aplīmēšana <APLIMESANA>", "<APLIMESANA>"},
                                                        {"Loģistikas % <LOGISTIKA>", "*<LOGISTIKA>"},
                                                        {"Bonusa % <BONUSS>", "*<BONUSS>"},
                                                        {"DRN % <DRN_PROCENTS>", "*<DRN_PROCENTS>"},
                                                        {"Transporta izmaksas <TRANSPORTS>", "<TRANSPORTS>"},
                                                        {"Akcīzes nodoklis <AKCIZNOD>", "<AKCIZNOD>"},
                                                        {"Dzēst cenu <NULL>", "<NULL>"}};
    for (const auto& [t, x] : citi)
        ievietot(tokeni, QString::fromUtf8(t), QString::fromUtf8(x));
    const std::pair<const char*, const char*> operacijas[] = {
        {"Saskaitīšana \"+\"", "+"}, {"Atņemšana \"-\"", "-"},       {"Reizināšana \"*\"", "*"},
        {"Dalīšana \"/\"", "/"},     {"Atverošā iekava \"(\"", "("}, {"Aizverošā iekava \")\"", ")"}};
    for (const auto& [t, x] : operacijas)
        ievietot(darbibas, QString::fromUtf8(t), QString::fromUtf8(x));

    auto* rezgis = new QGridLayout;
    // Makes one field for a column. The column name is the key in both Lauki and the card, while
    // the code is what AlgoritmaKolonna() later turns back into a column, so the two must agree
    // for a formula field.
    auto lauks = [this, rezgis](const QString& kolonna, const QString& kods, const QString& nosaukums, int r,
                                int k) {
        auto* e = new QLineEdit(this);
        // The tenth rounding field has an object name that differs from its column name. Lauki and
        // the card still use the column name, so look fields up there and not by object name.
        e->setObjectName(kolonna == QLatin1String("CENA10ALGORAPAL") ? QStringLiteral("CENA1ALGORAPAL10")
                                                                     : kolonna);
        Lauki.insert(kolonna, e);
        // a formula the card holds shows whole, within the window's three columns
        ui::keepTextWhole(e, 12, 360);
        // the rounding fields point tokens at price 1's formula, as they always did
        e->installEventFilter(new PcaFokuss(this, kods, e));
        // textEdited fires for the user's typing but not for setText(), so loading the fields does
        // not write back into the card. A blank text is stored as an empty value, not as an empty
        // string; other text keeps its outer spaces.
        connect(e, &QLineEdit::textEdited, this, [this, kolonna](const QString& t) {
            if (Karte) Karte->set(kolonna, t.trimmed().isEmpty() ? db::Value() : db::Value(t));
        });
        rezgis->addWidget(new QLabel(nosaukums, this), r, k);
        rezgis->addWidget(e, r, k + 1);
    };
    for (int n = 1; n <= 16; ++n) {
        lauks(QStringLiteral("CENA%1ALGORITM").arg(n), QString::number(n),
              QStringLiteral("%1. cenas algor.").arg(n), n, 0);
        lauks(QStringLiteral("CENA%1ALGORAPAL").arg(n), QStringLiteral("1"), QStringLiteral("Apaļot uz :"), n,
              2);
        // New-price formulas use codes 31 to 46 so that they do not collide with the sale prices'
        // 1 to 16: n = 5 gives "35", which AlgoritmaKolonna() turns into NEWCENA5ALGORITM.
        lauks(QStringLiteral("NEWCENA%1ALGORITM").arg(n), QString::number(30 + n),
              QStringLiteral("Jaunās c. algor."), n, 4);
    }
    lauks(QStringLiteral("MINCENAALGORITM"), QStringLiteral("MC"),
          QStringLiteral("Min. pārd.cenas algoritms"), 17, 0);
    lauks(QStringLiteral("NETCENAALGORITM"), QStringLiteral("NETCENA"), QStringLiteral("NET cenas algoritms"),
          17, 2);
    rezgis->addWidget(new QLabel(QStringLiteral("Apaļošanas algoritms 11 noapaļot uz  0.05 vai  0.10"), this),
                      18, 0, 1, 4);
    v->addLayout(rezgis);

    auto* pogas = new QGridLayout;
    // Each entry holds an object name, a caption and an action. The numbers given to
    // KopetAlgoritmus() are its modes, 1 for the group, 3 for the supplier and 2 for every goods
    // item, and do not follow the order of the buttons.
    const std::tuple<const char*, const char*, std::function<void()>> p[] = {
        {"btSaglabat", "Saglabāt", [this] { btSaglabatClick(); }},
        {"btParekinSaiPrecei", "Pārrēķināt cenu šai precei",
         [this] {
             // closes also after a refused check
             done(ParrekinatTekosoPreci() ? QDialog::Accepted : QDialog::Rejected);
         }},
        {"btParrekinatGrupai", "Pārrēķināt cenu šai preču grupai",
         [this] { Parrekinat(AlgoritmuApjoms::Grupa, AlgoritmuCena::Cenas); }},
        {"btParrekinatPiegadatajam", "Pārrēķ.cenu šī piegādātāja precēm",
         [this] { Parrekinat(AlgoritmuApjoms::Piegadatajs, AlgoritmuCena::Cenas); }},
        {"btParrekinatVisam", "Pārrēķināt cenu visām precēm",
         [this] { Parrekinat(AlgoritmuApjoms::Visas, AlgoritmuCena::Cenas); }},
        {"btParrekMinCenu", "Pārrēķināt min.cenu šai precei",
         [this] { Parrekinat(AlgoritmuApjoms::Prece, AlgoritmuCena::MinCena); }},
        {"btParrekMinCenuGrupai", "Pārrēķināt min.cenu šai preču grupai",
         [this] { Parrekinat(AlgoritmuApjoms::Grupa, AlgoritmuCena::MinCena); }},
        {"btParrekNETCenu", "Pārrēķināt  NET cenu šai precei",
         [this] { Parrekinat(AlgoritmuApjoms::Prece, AlgoritmuCena::NetCena); }},
        {"btParrekNETCenuGrupai", "Pārrēķināt NET cenu šai preču grupai",
         [this] { Parrekinat(AlgoritmuApjoms::Grupa, AlgoritmuCena::NetCena); }},
        {"btKopetVisaiGrupai", "Kopēt visai preču grupai", [this] { KopetAlgoritmus(1); }},
        {"btKopetPiegadatajam", "Kopēt visām piegādātāja precēm", [this] { KopetAlgoritmus(3); }},
        {"btKopetVisam", "Kopēt visām precēm", [this] { KopetAlgoritmus(2); }},
        {"btClose", "Aizvērt", [this] { reject(); }}};
    int i = 0;
    for (const auto& [vards, teksts, f] : p) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        connect(b, &QPushButton::clicked, this, f);
        // The close button is kept out of the list that IeladetLaukus() switches off, so it stays
        // usable without the edit right.
        if (QLatin1String(vards) != QLatin1String("btClose")) m_rakstosasPogas << b;
        // Four buttons to a row: number 5, counted from 0, lands in row 1, column 1, and the
        // thirteenth button starts row 3.
        pogas->addWidget(b, i / 4, i % 4);
        ++i;
    }
    v->addLayout(pogas);
    TranslateForm(this);
}

void TPardCenuAlgoritmi::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    IeladetLaukus();
}

// Applies the edit right, fills the fields and takes the snapshot that done() restores. Calling it
// again replaces the snapshot, so edits already in the card then count as the state to return to.
void TPardCenuAlgoritmi::IeladetLaukus() {
    // without the edit right only closing is left
    for (QPushButton* b : m_rakstosasPogas)
        b->setEnabled(LabotAtlauts);
    // nor typing into the formulas or putting values into them from the menus
    for (QAction* a : Izvelne->actions())
        a->setEnabled(LabotAtlauts);
    // Cleared first, so that without a card no values from an earlier one remain to be restored.
    m_saglabatas.clear();
    for (auto i = Lauki.cbegin(); i != Lauki.cend(); ++i) {
        i.value()->setReadOnly(!LabotAtlauts);
        i.value()->setText(Karte ? Karte->t(i.key()) : QString());
        // The snapshot takes the raw value and not the shown text, so an empty database value goes
        // back as empty.
        if (Karte) m_saglabatas.insert(i.key(), Karte->v(i.key()));
    }
}

// Stores the card through the owner's callback; without a callback it counts as stored. After a
// refusal the snapshot is untouched, so cancelling still undoes the edits.
bool TPardCenuAlgoritmi::saglabat() {
    if (SaglabatKarti && !SaglabatKarti()) return false;
    // The snapshot moves on to the values just stored. Without this, closing the window after a
    // save and a recalculation would put the older formulas back into the card while the database
    // holds the new ones.
    for (auto i = m_saglabatas.begin(); i != m_saglabatas.end(); ++i)
        i.value() = Karte->v(i.key());
    return true;
}

// Any result except Accepted puts the snapshot back before the window closes. After a successful
// saglabat() the snapshot equals the stored values, so only later edits are lost.
void TPardCenuAlgoritmi::done(int r) {
    if (r != QDialog::Accepted && Karte)
        for (auto i = m_saglabatas.cbegin(); i != m_saglabatas.cend(); ++i)
            Karte->set(i.key(), i.value());
    ui::Form::done(r);
}

// Appends a token to the formula whose field last had the focus. With code "3" and the formula
// "<PIC>*", the token "<JIC>" makes CENA3ALGORITM "<PIC>*<JIC>". Nothing happens before a field
// has been focused, without a card or without the edit right.
void TPardCenuAlgoritmi::IevietotVertibu(const QString& teksts) {
    const QString kolonna = AlgoritmaKolonna(AktivaisLauks);
    if (kolonna.isEmpty() || !Karte || !LabotAtlauts) return;
    // appended at the end whatever the cursor position
    const QString jauns = Karte->t(kolonna) + teksts;
    // Card and field are both set by hand, because setText() does not trigger the textEdited
    // handler that normally updates the card.
    Karte->set(kolonna, jauns);
    Lauki.value(kolonna)->setText(jauns);
}

// Reads a key column of the card; 0 stands for no card and is what the checks below treat as not
// chosen.
qint64 TPardCenuAlgoritmi::kartesAtslega(const char* kolonna) const {
    return Karte ? Karte->v(QLatin1String(kolonna)).toInt64() : 0;
}

// Gate before the recalculations and the save button: the name must be filled, and then either the
// supplier or the group, depending on the flag. Each failed check here shows its message and
// returns before anything is stored.
bool TPardCenuAlgoritmi::parbauditUnSaglabat(bool piegadatajs) {
    if (!Karte) return false;
    if (Karte->t(QStringLiteral("GNOS")).trimmed().isEmpty()) {
        ui::msg().show(pcaTeksts("btParrekinatGrupaiClick1", "Obligāti jāievada zovade nosaukums !!!"));
        return false;
    }
    // Only the supplier-wide run asks for a supplier; the others ask for a group, even those that
    // cover a single item or all goods.
    if (piegadatajs) {
        if (kartesAtslega("ISPRKLIENT") == 0) {
            ui::msg().show(TranslateLine(QStringLiteral("PardCenuAlgoritmi"),
                                         QStringLiteral("Obligtijievadazovadepiegdtajs1"),
                                         QStringLiteral("Obligāti jāievada zovade piegādātajs !!!")));
            return false;
        }
    } else if (kartesAtslega("ISPRGRUPA") == 0) {
        ui::msg().show(pcaTeksts("btParrekinatGrupaiClick2", "Obligāti jāievada zovade grupa !!!"));
        return false;
    }
    // the goods window's save runs the article checks and writes the "J"/"L" row
    return saglabat();
}

// Recalculates prices 1 to 16 of this one item, without a progress window. False means either a
// refused check or save, or an error in the calculation; in the second case the formulas are
// already stored and the snapshot matches them.
bool TPardCenuAlgoritmi::ParrekinatTekosoPreci() {
    if (!parbauditUnSaglabat(false)) return false;
    try {
        ParrekinatPecAlgoritmiem(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), AlgoritmuApjoms::Prece,
                                 Karte->isn(), AlgoritmuCena::Cenas);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPardCenuAlgoritmi::ParrekinatTekosoPreci"),
                      QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Runs a recalculation over the chosen scope: question, check and save, key, job, message. The
// save has to come before the job, since the calculation is given only keys and no formula texts.
void TPardCenuAlgoritmi::Parrekinat(AlgoritmuApjoms apjoms, AlgoritmuCena ko) {
    if (apjoms == AlgoritmuApjoms::Visas &&
        ui::msg().ask(
            pcaTeksts("btParrekinatVisamClickQ1", "Vai tiešām vēlaties pārrēķināt cenas visām precēm ?"),
            pcaTeksts("btParrekinatVisamClickQ2", "PĀRRĒĶINĀŠANAS PAZIŅOJUMS"), ui::Yes | ui::No,
            ui::No) != ui::Yes)
        return;
    if (!parbauditUnSaglabat(apjoms == AlgoritmuApjoms::Piegadatajs)) return;
    // The meaning of the key follows the scope: the item's own ISN, its group or its supplier. For
    // all goods it is 0, and the query for that scope does not use it.
    const qint64 atslega = apjoms == AlgoritmuApjoms::Prece         ? Karte->isn()
                           : apjoms == AlgoritmuApjoms::Grupa       ? kartesAtslega("ISPRGRUPA")
                           : apjoms == AlgoritmuApjoms::Piegadatajs ? kartesAtslega("ISPRKLIENT")
                                                                    : 0;
    try {
        // A false result ends here without the success message; an error goes to the handler below
        // instead.
        if (!ui::runJob(this, pcaTeksts("pbGaita", "Pārrēķinu cenas"), [&](ui::IProgress& p) {
                ParrekinatPecAlgoritmiem(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), apjoms, atslega, ko, p);
            }))
            return;
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPardCenuAlgoritmi::Parrekinat"), QString::fromUtf8(e.what()));
        return;
    }
    if (apjoms == AlgoritmuApjoms::Prece) return;
    // The price kind is tested before the scope, so a minimum or NET run over a group gets its own
    // message. The scope decides only for the sale prices.
    if (ko == AlgoritmuCena::MinCena)
        ui::msg().show(pcaTeksts("btParrekMinCenuGrupaiClick", "Minimālā cena pārrēķināta !!!"));
    else if (ko == AlgoritmuCena::NetCena)
        ui::msg().show(pcaTeksts("btParrekNETCenuGrupaiClick1", "NET cena pārrēķināta !!!"));
    else if (apjoms == AlgoritmuApjoms::Grupa)
        ui::msg().show(pcaTeksts("btParrekinatGrupaiClick4", "Cenas grupai pārrēķinātas !!!"));
    else if (apjoms == AlgoritmuApjoms::Piegadatajs)
        ui::msg().show(pcaTeksts("btParrekinatPiegadatajamClick1", "Cenas piegādātājam pārrēķinātas !!!"));
    else
        ui::msg().show(pcaTeksts("btParrekinatVisamClick", "Cenas visām precēm  pārrēķinātas !!!"));
}

// Copies the card's formulas to other goods after a question whose default answer is No. No prices
// are recalculated here.
void TPardCenuAlgoritmi::KopetAlgoritmus(int rezims) {
    struct Teksti {
        const char *jAtslega, *jautajums, *zAtslega, *zina;
    };
    static const Teksti t[] = {
        {"SaglabatN_PRGRUPClickQ1",
         "Vai tiešām vēlaties kopēt ievadītos cenu algoritmus visai preču grupai ?",
         "btKopetVisaiGrupaiClick", "Cenu algoritmi grupai nokopēti !!!"},
        {"btKopetVisamClickQ1", "Vai tiešām vēlaties kopēt ievadītos cenu algoritmus visam preču sarasktam ?",
         "btKopetVisamClick", "Cenu algoritmi visām precēm nokopēti !!!"},
        {"btKopetPiegadatajamClickQ1",
         "Vai tiešām vēlaties kopēt ievadītos cenu algoritmus visām šī piegādātāja precēm ?",
         "btKopetPiegadatajamClick", "Cenu algoritmi piegādātāja precēm nokopēti !!!"}};
    if (!Karte || rezims < 1 || rezims > 3) return;
    // Modes count from 1 and the table from 0, so mode 3 takes the third entry, the supplier's
    // texts. The range check above keeps the index within the table; a new mode needs an entry
    // here as well as a query in the copying function.
    const Teksti& x = t[rezims - 1];
    if (ui::msg().ask(pcaTeksts(x.jAtslega, x.jautajums),
                      TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btVisamPrecemClick3"),
                                    QStringLiteral("KOPĒŠANAS PAZIŅOJUMS")),
                      ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // the source is stored first, so what is on screen is what the others get
    if (!saglabat()) return;
    // Collected after the save, so changes the save made to the card's values are included. Each
    // column of the shared list gets an entry, because the copy clears a column whose text is
    // missing.
    QHash<QString, QString> formulas;
    for (const QString& k : CenuAlgoritmuKolonnas())
        formulas.insert(k, Karte->t(k));
    try {
        ::KopetAlgoritmus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Karte->isn(), rezims,
                          kartesAtslega("ISPRGRUPA"), kartesAtslega("ISPRKLIENT"), formulas);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPardCenuAlgoritmi::KopetAlgoritmus"),
                      QString::fromUtf8(e.what()));
        return;
    }
    ui::msg().show(pcaTeksts(x.zAtslega, x.zina));
}

// A refused check or save leaves the window open with the edits in place; otherwise accept()
// closes it and done() leaves the card as it is.
void TPardCenuAlgoritmi::btSaglabatClick() {
    if (parbauditUnSaglabat(false)) accept();
}

// The QPointer turns null when the window is destroyed with its owner, so the next call builds a
// new one instead of returning a dead pointer. While the window lives, the arguments of later
// calls are ignored.
TPardCenuAlgoritmi* GetPardCenuAlgoritmi(QWidget* owner, TMainFormDati& dati) {
    static QPointer<TPardCenuAlgoritmi> logs;
    if (!logs) logs = new TPardCenuAlgoritmi(owner, dati);
    return logs;
}
