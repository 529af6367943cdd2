/*
 * Fixture base with insert helpers for two tables of price rules, the special prices of a goods
 * item and the prices of a goods group. Tests derive from it and get back the key of each inserted
 * row.
 */
#pragma once
#include "tests/testlib/BibliotekasVide.h"

// The rows of the price rules, written as the tests of the price questions need them; an empty value
// is a NULL.
class CenuRindas : public BibliotekasVide {
protected:
    // The kind in veids tells whose key kam is: 1 for a client, 2 for a department. A row can
    // carry a price, a discount or both, and no and lidz bound its period. Without cenasNr the
    // price number is NULL.
    int specCena(const db::Value& prece, const db::Value& kam, const db::Value& veids, const db::Value& flag,
                 const db::Value& cena1, const db::Value& atlaide, const db::Value& no, const db::Value& lidz,
                 const db::Value& cenasNr = {}) {
        return ievietot(
            QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, "
                           "CENA_1, ATLAIDE, DAT_NO, DAT_LIDZ, CENAS_NR) VALUES (:P, :K, :KN, :F, "
                           ":C, :A, :NO, :LIDZ, :NR)"),
            {{"P", prece},
             {"K", kam},
             {"KN", veids},
             {"F", flag},
             {"C", cena1},
             {"A", atlaide},
             {"NO", no},
             {"LIDZ", lidz},
             {"NR", cenasNr}});
    }
    // Group rows belong to a client, so there is neither a kind nor a price number to give. The
    // order of the remaining arguments is the same as in specCena.
    int grupasCenaRinda(const db::Value& grupa, const db::Value& klients, const db::Value& flag,
                        const db::Value& cena1, const db::Value& atlaide, const db::Value& no,
                        const db::Value& lidz) {
        return ievietot(
            QStringLiteral("INSERT INTO O_CENASPRGRUPAS (ISPRGRUPA, ISKLIENT, FLAG, CENA_1, ATLAIDE, "
                           "DAT_NO, DAT_LIDZ) VALUES (:G, :K, :F, :C, :A, :NO, :LIDZ)"),
            {{"G", grupa},
             {"K", klients},
             {"F", flag},
             {"C", cena1},
             {"A", atlaide},
             {"NO", no},
             {"LIDZ", lidz}});
    }
};
