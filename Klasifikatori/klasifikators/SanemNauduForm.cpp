/*
 * Takes up to three received amounts with their payment kinds and lets the dialog close with OK
 * only when they pass the checks. The caller sets CekaSumma, IsNodala and IsApmaksasVeids before
 * showing, because showEvent uses them for the title, the lists and the preselected kind.
 * btOKClick reads the fields and leaves the verdict to ParbauditSanemtoNaudu, which needs no
 * window. Afterwards the caller reads Rezultats first, then the sums and ApmaksasVeids.
 */
#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TSanemNaudu* SanemNaudu = nullptr;
// Qt::UserRole already holds the kind's ISN, so BANKAKASECITS gets the next role of the same item.
constexpr int snTipsRole = Qt::UserRole + 1;
} // namespace

SanemNauduParbaude ParbauditSanemtoNaudu(double cekaSumma, const double summas[3], const int tipi[3]) {
    // The margin of 0.005 absorbs rounding in doubles. For a total of 10.00, amounts 5.00 and 4.99
    // leave 0.01 and are refused, while 3.33, 3.33 and 3.34 pass. Paying too much gives a negative
    // difference and passes.
    if (cekaSumma != 0 && cekaSumma - summas[0] - summas[1] - summas[2] > 0.005)
        return SanemNauduParbaude::ParMazu;
    // An amount counts as used only above zero, so the kind chosen beside an empty amount does not
    // matter.
    const bool f1 = summas[0] > 0, f2 = summas[1] > 0, f3 = summas[2] > 0;
    // With two amounts, kinds 0 then 1 are refused; 1 then 0 pass, and so do two bank kinds.
    if (f1 && f2 && !f3 && tipi[0] == 0 && tipi[1] >= 1) return SanemNauduParbaude::BankaNavPedeja;
    // With three amounts neither of the first two may be a bank kind: 1, 1, 0 pass and 1, 0, 1 do
    // not.
    if (f1 && f2 && f3 && (tipi[0] == 0 || tipi[1] == 0)) return SanemNauduParbaude::BankaNavPedeja;
    return SanemNauduParbaude::Labi;
}

TSanemNaudu::TSanemNaudu(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SanemNaudu")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Saņemtā nauda"));
    auto* g = new QGridLayout(this);
    // Pointers to the members let one loop build the three rows, with index 0 becoming edSumma1
    // and cmbApmVeidi1.
    QLineEdit** lauki[] = {&edSumma1, &edSumma2, &edSumma3};
    QComboBox** saraksti[] = {&cmbApmVeidi1, &cmbApmVeidi2, &cmbApmVeidi3};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QStringLiteral("Saņemtā summa %1 :").arg(i + 1), this), i, 0);
        *lauki[i] = new QLineEdit(this);
        (*lauki[i])->setObjectName(QStringLiteral("edSumma%1").arg(i + 1));
        g->addWidget(*lauki[i], i, 1);
        auto* rams = new QGroupBox(QStringLiteral("Apmaksas veids"), this);
        auto* rl = new QHBoxLayout(rams);
        *saraksti[i] = new QComboBox(rams);
        (*saraksti[i])->setObjectName(QStringLiteral("cmbApmVeidi%1").arg(i + 1));
        rl->addWidget(*saraksti[i]);
        g->addWidget(rams, i, 2);
    }
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btCancel = new QPushButton(QStringLiteral("Aizvērt"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    g->addWidget(btOK, 3, 1);
    g->addWidget(btCancel, 3, 2);
    connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
    connect(btCancel, &QPushButton::clicked, this, [this] {
        Rezultats = -1;
        reject();
    });
    // Enter in the first amount acts as OK: the amounts are read and checked
    connect(edSumma1, &QLineEdit::returnPressed, this, [this] { btOKClick(); });
    // An auto-default button of a dialog is pressed by Enter in a line edit. Left on, Enter in the
    // first amount could run the OK step twice, and Enter in the others could close the dialog
    // early.
    btOK->setAutoDefault(false);
    btCancel->setAutoDefault(false);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TSanemNaudu::IeladetApmVeidus(std::initializer_list<QComboBox*> saraksti) {
    for (QComboBox* s : saraksti)
        s->clear();
    db::Connection& c = *Sesija.ZOVADE_DB;
    // The department filter needs both a department and the setting "T"; without a department the
    // setting is not even queried.
    const bool nodalas =
        IsNodala > 0 && db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 APMSHOWNODALA FROM N_ISI2")) ==
                            QLatin1String("T");
    db::Query q(c, QStringLiteral("SELECT ISN, NOSAUKUMS, BANKAKASECITS FROM O_APMKONTI") +
                       (nodalas ? QStringLiteral(" WHERE ISNODALA=:N") : QString()) +
                       QStringLiteral(" ORDER BY ISN"));
    // The parameter :N exists only in the filtered text, so it is set under the same condition.
    if (nodalas) q.setParam(u"N", IsNodala);
    for (q.open(); !q.eof(); q.next())
        for (QComboBox* s : saraksti) {
            s->addItem(q.field(u"NOSAUKUMS").asString(), q.field(u"ISN").asInt());
            // addItem appends, so the item just added is the last one.
            s->setItemData(s->count() - 1, q.field(u"BANKAKASECITS").asInt(), snTipsRole);
        }
}

void TSanemNaudu::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    setWindowTitle(TranslateLine(objectName(), QStringLiteral("TitleSumma"),
                                 QStringLiteral("Saņemtā nauda. Čeka summa %1"),
                                 {QString::number(CekaSumma, 'f', 2)}));
    // nothing read in an earlier showing is handed back
    Rezultats = -1;
    SanemtaSumma1 = SanemtaSumma2 = SanemtaSumma3 = 0;
    edSumma1->selectAll();
    try {
        // An exception must not leave a Qt event handler, so a failed query is reported here and
        // the dialog still opens.
        IeladetApmVeidus({cmbApmVeidi1, cmbApmVeidi2, cmbApmVeidi3});
        for (QComboBox* s : {cmbApmVeidi1, cmbApmVeidi2, cmbApmVeidi3})
            s->setCurrentIndex(s->findData(IsApmaksasVeids));
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(x.what()));
    }
    edSumma1->setFocus();
}

int TSanemNaudu::ApmaksasVeids(int n) const {
    // Any n other than 1 or 2 reads the third list.
    const QComboBox* s = n == 1 ? cmbApmVeidi1 : n == 2 ? cmbApmVeidi2 : cmbApmVeidi3;
    return s->currentIndex() < 0 ? 0 : s->currentData().toInt();
}

void TSanemNaudu::btOKClick() {
    Rezultats = 1;
    double summas[3] = {0, 0, 0};
    int tipi[3] = {0, 0, 0};
    const QLineEdit* lauki[] = {edSumma1, edSumma2, edSumma3};
    const QComboBox* saraksti[] = {cmbApmVeidi1, cmbApmVeidi2, cmbApmVeidi3};
    for (int i = 0; i < 3; ++i) {
        // Text that yields no number counts as 0, which the check treats as an unused amount.
        summas[i] = core::parseNumber(lauki[i]->text().trimmed()).value_or(0.0);
        tipi[i] = saraksti[i]->currentIndex() < 0 ? 0 : saraksti[i]->currentData(snTipsRole).toInt();
    }
    // The sums are stored before the check, so after a refusal they hold the refused amounts; they
    // count only when Rezultats is 1.
    SanemtaSumma1 = summas[0];
    SanemtaSumma2 = summas[1];
    SanemtaSumma3 = summas[2];
    switch (ParbauditSanemtoNaudu(CekaSumma, summas, tipi)) {
    case SanemNauduParbaude::ParMazu:
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btOKClick1"),
                                     QStringLiteral("Apmaksas summa par mazu !!!")));
        // Returning without accept() keeps the dialog open with the typed amounts for correction.
        Rezultats = -1;
        return;
    case SanemNauduParbaude::BankaNavPedeja:
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btOKClick2"),
                                     QStringLiteral("Bankas apmaksas veidam jābūt pēdējam !!!")));
        Rezultats = -1;
        return;
    case SanemNauduParbaude::Labi:
        break;
    }
    accept();
}

TSanemNaudu* GetSanemNaudu(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(SanemNaudu, owner, dati);
}
