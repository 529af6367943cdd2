/*
 * Shows a dialog for the extra costs of one waybill and hands them on to be spread over its goods
 * lines. The constructor builds and connects the fields; Sagatavot must run before the dialog is
 * used for a waybill, because it sets the key, lines and receipt date that the handlers need. From
 * then on the edit fields hold the state: leaving a percent or currency amount field recalculates
 * the cost beside it, and Izmaksas reads the fields back for saving. The save and recalculate
 * buttons close the dialog only when their handler returns true, and kluda turns a refusal into a
 * message.
 */
#include "documents/sanemsana/SadalPieskIzmForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

To_pavadzSadalPieskIzm* o_pavadzSadalPieskIzm = nullptr;

To_pavadzSadalPieskIzm* GetSadalPieskIzm(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(o_pavadzSadalPieskIzm, owner, dati);
}

namespace {

double spSkaitlis(const QLineEdit* e) {
    return core::parseNumber(e->text().trimmed()).value_or(0);
}

QString spTeksts(double v) {
    return core::formatFloat(u"0.00", v);
}

} // namespace

// Rows are placed by the running counter r, so the order of the calls is the order on screen.
// Fields get their own names as object names because kluda finds the one to focus by name.
To_pavadzSadalPieskIzm::To_pavadzSadalPieskIzm(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("o_pavadzSadalPieskIzm")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pieskaitās izmaksas, kas jāsadala uz preču pašizmaksu"));
    auto* g = new QGridLayout(this);
    auto edit = [this](const char* n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(n));
        return e;
    };
    int r = 0;
    // Adds one cost row and steps r. The last four arguments belong together: when valuta is
    // given, valVards, valSumma and valSumVards must be too, since they are used without a check
    // of their own.
    auto rinda = [&](QWidget* nosaukums, QLineEdit*& summa, const char* vards, QLineEdit** valuta = nullptr,
                     const char* valVards = nullptr, QLineEdit** valSumma = nullptr,
                     const char* valSumVards = nullptr) {
        g->addWidget(nosaukums, r, 0);
        summa = edit(vards);
        g->addWidget(summa, r, 1);
        if (valuta) {
            *valuta = edit(valVards);
            (*valuta)->setMaxLength(3);
            g->addWidget(*valuta, r, 2);
            *valSumma = edit(valSumVards);
            g->addWidget(*valSumma, r, 3);
        }
        ++r;
    };
    g->addWidget(new QLabel(QStringLiteral("Summa"), this), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Valūta"), this), r, 2);
    g->addWidget(new QLabel(QStringLiteral("Summa valūtā"), this), r++, 3);
    rinda(new QLabel(QStringLiteral("Transporta izmaksas"), this), TRANS2_IZM, "TRANS2_IZM", &TRANS2_VAL,
          "TRANS2_VAL", &shTranspSumValuta, "shTranspSumValuta");
    g->addWidget(new QLabel(QStringLiteral("% no P/Z ="), this), r, 0);
    edTranspProcents = edit("edTranspProcents");
    g->addWidget(edTranspProcents, r++, 1);
    rinda(new QLabel(QStringLiteral("Muitas izmaksas"), this), MUITAS_IZM, "MUITAS_IZM");
    rinda(new QLabel(QStringLiteral("Dabas resursu nodoklis"), this), DABAS_RES, "DABAS_RES");
    rinda(new QLabel(QStringLiteral("Bankas izmaksas"), this), BANK_IZM, "BANK_IZM");
    rinda(new QLabel(QStringLiteral("Akcīzes nodoklis"), this), AKCIZ_NOD, "AKCIZ_NOD");
    // The label of this row is an edit field, since its text is saved as the name of the cost; it
    // must exist before rinda places it in the grid.
    shCitIzmTXT = edit("shCitIzmTXT");
    rinda(shCitIzmTXT, CITAS2_IZM, "CITAS2_IZM", &CITAS2_VAL, "CITAS2_VAL", &shCitasIzmSumma1,
          "shCitasIzmSumma1");
    shCitIzmTXT2 = edit("shCitIzmTXT2");
    rinda(shCitIzmTXT2, CITAS3_IZM, "CITAS3_IZM", &CITAS3_VAL, "CITAS3_VAL", &shCitasIzmSumma2,
          "shCitasIzmSumma2");
    shCitIzmTXT3 = edit("shCitIzmTXT3");
    rinda(shCitIzmTXT3, CITAS4_IZM, "CITAS4_IZM", &CITAS4_VAL, "CITAS4_VAL", &shCitasIzmSumma3,
          "shCitasIzmSumma3");
    g->addWidget(new QLabel(QStringLiteral("Datums / Numurs"), this), r, 0);
    CITAS4_DATUMS = edit("CITAS4_DATUMS");
    CITAS4_NUMURS = edit("CITAS4_NUMURS");
    g->addWidget(CITAS4_DATUMS, r, 1);
    g->addWidget(CITAS4_NUMURS, r++, 2, 1, 2);
    auto* box = new QGroupBox(QStringLiteral("Iepirkuma summas pārrēķins pēc pārdošanas summas"), this);
    auto* bl = new QHBoxLayout(box);
    bl->addWidget(new QLabel(QStringLiteral("Iepirkumu summa bez PVN"), box));
    edIepSumma = edit("edIepSumma");
    bl->addWidget(edIepSumma);
    btParrekIepSummu = new QPushButton(QStringLiteral("Pārrēķināt"), box);
    btParrekIepSummu->setObjectName(QStringLiteral("btParrekIepSummu"));
    bl->addWidget(btParrekIepSummu);
    g->addWidget(box, r++, 0, 1, 4);
    btSave = new QPushButton(QStringLiteral("&Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btSave, r, 2);
    g->addWidget(btClose, r, 3);

    // editingFinished comes from the user leaving the field or pressing Enter, not from setText,
    // so the values Sagatavot fills in start no recalculation.
    connect(edTranspProcents, &QLineEdit::editingFinished, this, [this] { edTranspProcentsExit(); });
    // The order here must match the three arrays in ValutasSummaIzieta, as only the index i is
    // passed on: 0 is transport, 1 to 3 are the other costs.
    const QLineEdit* valutas[] = {shTranspSumValuta, shCitasIzmSumma1, shCitasIzmSumma2, shCitasIzmSumma3};
    for (int i = 0; i < 4; ++i)
        connect(valutas[i], &QLineEdit::editingFinished, this, [this, i] { ValutasSummaIzieta(i); });
    for (QLineEdit* e : {edTranspProcents, shTranspSumValuta})
        connect(e, &QLineEdit::returnPressed, this, [this] { TRANS2_IZM->setFocus(); });
    // A false result leaves the dialog open with the entries as typed, so the user can correct
    // them.
    connect(btSave, &QPushButton::clicked, this, [this] {
        if (btSaveClick()) accept();
    });
    connect(btParrekIepSummu, &QPushButton::clicked, this, [this] {
        if (btParrekIepSummuClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    TranslateForm(this);
}

void To_pavadzSadalPieskIzm::Sagatavot(int pavadzime, const QList<int>& rindas) {
    m_pavadzime = pavadzime;
    m_rindas = rindas;
    // The receipt date is read before the currency fields are filled, because IzmaksaValutaTeksts
    // and later ValutasSummaIzieta are given it for the conversion.
    m_sanem = db::scalar<QDateTime>(*Sesija.ZOVADE_DB,
                                    QStringLiteral("SELECT DAT_SANEM FROM O_PAVADZ WHERE ISN = :ISN"),
                                    {{"ISN", pavadzime}})
                  .date();
    const PieskIzmaksas i = LasitPieskIzmaksas(*Sesija.ZOVADE_DB, pavadzime);
    const struct {
        QLineEdit* e;
        double v;
    } summas[] = {{TRANS2_IZM, i.trans2}, {MUITAS_IZM, i.muitas}, {DABAS_RES, i.dabasRes},
                  {BANK_IZM, i.bank},     {AKCIZ_NOD, i.akciz},   {CITAS2_IZM, i.citas2},
                  {CITAS3_IZM, i.citas3}, {CITAS4_IZM, i.citas4}};
    for (const auto& s : summas)
        s.e->setText(spTeksts(s.v));
    TRANS2_VAL->setText(i.trans2Val);
    CITAS2_VAL->setText(i.citas2Val);
    CITAS3_VAL->setText(i.citas3Val);
    CITAS4_VAL->setText(i.citas4Val);
    CITAS4_DATUMS->setText(i.citas4Datums.isValid() ? i.citas4Datums.toString(QStringLiteral("dd.MM.yyyy"))
                                                    : QString());
    CITAS4_NUMURS->setText(i.citas4Numurs);
    shTranspSumValuta->setText(IzmaksaValutaTeksts(Sesija, i.trans2, i.trans2Val, m_sanem));
    shCitasIzmSumma1->setText(IzmaksaValutaTeksts(Sesija, i.citas2, i.citas2Val, m_sanem));
    shCitasIzmSumma2->setText(IzmaksaValutaTeksts(Sesija, i.citas3, i.citas3Val, m_sanem));
    shCitasIzmSumma3->setText(IzmaksaValutaTeksts(Sesija, i.citas4, i.citas4Val, m_sanem));
    // These two are not among the costs read above, so they are emptied; otherwise entries made
    // for an earlier waybill would remain in a reused window.
    edTranspProcents->clear();
    edIepSumma->clear();
    const QStringList noklusetie = {QStringLiteral("Citas izmaksas"), QStringLiteral("Citas izmaksas 2"),
                                    QStringLiteral("Citas izmaksas 3")};
    const QStringList nosaukumi = CitoIzmaksuNosaukumi(*Sesija.ZOVADE_DB);
    QLineEdit* txt[] = {shCitIzmTXT, shCitIzmTXT2, shCitIzmTXT3};
    // value(k) gives an empty string past the end of the list, so a short list is no error: with
    // one stored name, the second and third labels get their defaults.
    for (int k = 0; k < 3; ++k)
        txt[k]->setText(nosaukumi.value(k).isEmpty() ? noklusetie[k] : nosaukumi.value(k));
}

// Collects what is on screen at the moment of saving. The percent and the currency amounts are
// left out, as they count only through the cost fields they set.
PieskIzmaksas To_pavadzSadalPieskIzm::Izmaksas() const {
    PieskIzmaksas i;
    i.trans2 = spSkaitlis(TRANS2_IZM);
    i.muitas = spSkaitlis(MUITAS_IZM);
    i.dabasRes = spSkaitlis(DABAS_RES);
    i.bank = spSkaitlis(BANK_IZM);
    i.akciz = spSkaitlis(AKCIZ_NOD);
    i.citas2 = spSkaitlis(CITAS2_IZM);
    i.citas3 = spSkaitlis(CITAS3_IZM);
    i.citas4 = spSkaitlis(CITAS4_IZM);
    i.trans2Val = TRANS2_VAL->text().trimmed();
    i.citas2Val = CITAS2_VAL->text().trimmed();
    i.citas3Val = CITAS3_VAL->text().trimmed();
    i.citas4Val = CITAS4_VAL->text().trimmed();
    i.citas4Datums = core::parseDate(CITAS4_DATUMS->text().trimmed());
    i.citas4Numurs = CITAS4_NUMURS->text();
    return i;
}

// Without a result from TransportsNoProcentiem the transport amount stays as it was, rather than
// being overwritten with 0.
void To_pavadzSadalPieskIzm::edTranspProcentsExit() {
    if (const auto v = TransportsNoProcentiem(*Sesija.ZOVADE_DB, m_pavadzime, edTranspProcents->text()))
        TRANS2_IZM->setText(spTeksts(*v));
}

// kura must be 0 to 3 and picks the same position in all three arrays: 2 reads shCitasIzmSumma2
// and CITAS3_VAL and writes CITAS3_IZM.
void To_pavadzSadalPieskIzm::ValutasSummaIzieta(int kura) {
    QLineEdit* summa[] = {shTranspSumValuta, shCitasIzmSumma1, shCitasIzmSumma2, shCitasIzmSumma3};
    QLineEdit* valuta[] = {TRANS2_VAL, CITAS2_VAL, CITAS3_VAL, CITAS4_VAL};
    QLineEdit* izmaksa[] = {TRANS2_IZM, CITAS2_IZM, CITAS3_IZM, CITAS4_IZM};
    if (const auto v = IzmaksaNoValutas(Sesija, summa[kura]->text(), valuta[kura]->text(), m_sanem))
        izmaksa[kura]->setText(spTeksts(*v));
}

// Returns true when there was an error to show, so callers negate it. An empty forma means the
// text is shown as it stands; otherwise forma and atslega go into the translation call.
bool To_pavadzSadalPieskIzm::kluda(const PavadzKluda& k) {
    if (k.nr == 0) return false;
    ui::msg().show(k.forma.isEmpty() ? k.teksts : TranslateLine(k.forma, k.atslega, k.teksts));
    if (QWidget* w = findChild<QWidget*>(k.fokuss)) w->setFocus();
    return true;
}

// The cost names are saved before the costs themselves. The result is false both for a refusal
// shown by kluda and for a caught core::Error, and either keeps the dialog open.
bool To_pavadzSadalPieskIzm::btSaveClick() {
    try {
        SaglabatCitoIzmaksuNosaukumus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(),
                                      {shCitIzmTXT->text(), shCitIzmTXT2->text(), shCitIzmTXT3->text()});
        return !kluda(SaglabatUnSadalitIzmaksas(Sesija, *Sesija.ZOVADE_DB, m_pavadzime, Izmaksas(), m_rindas,
                                                Sesija.FILL2IEPCENA));
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadzSadalPieskIzm::btSaveClick"), e.message(), e.detail());
        return false;
    }
}

// Works from the typed purchase sum and the lines given to Sagatavot; the costs on screen are
// neither read nor saved by it.
bool To_pavadzSadalPieskIzm::btParrekIepSummuClick() {
    try {
        return !kluda(IepCenasNoSummas(Sesija, *Sesija.ZOVADE_DB, m_pavadzime, m_rindas, edIepSumma->text()));
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadzSadalPieskIzm::btParrekIepSummuClick"), e.message(),
                      e.detail());
        return false;
    }
}
