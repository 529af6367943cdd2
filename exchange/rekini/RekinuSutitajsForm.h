#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"
#include <QStringList>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
namespace ui {
class RadioGroup;
}

// What the e-mail and the messaging senders share: the choice of form, the list of the client's
// addresses (each ticked), a free address, a text, "Sūtīt" and "Aizvērt", a status line, and the
// choice and layout file kept per workstation under their own key.
class TRekinuSutitajs : public ui::Form {
public:
    ui::RadioGroup* rdRekinaForma = nullptr;
    QLabel* lbSablonaFails = nullptr;
    QListWidget* chkSaraksts = nullptr;
    QPlainTextEdit* memBrivaisTeksts = nullptr;
    QPushButton *btSutit = nullptr, *btClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    struct Uzraksti {
        QString logs, virsraksts, forma, brivais, brivaLauks, teksts;
    };
    TRekinuSutitajs(QWidget* owner, const Uzraksti& u, SesijasVide vide);
    // The row of the free address; a sender adds its own boxes below it.
    QGridLayout* brivaRinda() const { return m_rinda; }
    QLineEdit* brivaisLauks() const { return m_brivais; }
    // To be called by the sender's destructor (the widgets are still there).
    void saglabatIestatijumus(int forma) const;

    void pievienotAdresi(const QString& adrese);
    // The free address joins the list (ticked) unless it is empty or already inside it.
    void pievienotBrivo();
    // The ticked entries that name someone, in list order.
    QStringList atzimetas() const;
    void raditSutisanu(const QString& adrese);
    // "Sūtīt" acts only when there is someone to send to (a ticked address or a free one) and the user
    // may mark the document sent.
    void atjaunotSutit();
    // The kind of the document sent (RekinaDokuments).
    virtual int sutamaisVeids() const = 0;
    // Refused before anything is sent when the user may not mark the document sent: the words, told.
    QString atteikums() const;

    SesijasVide m_vide;
    int m_atcereta = -1;
    QString m_sablonaFails;

private:
    QString m_atslega;
    QGridLayout* m_rinda = nullptr;
    QLineEdit* m_brivais = nullptr;
};
