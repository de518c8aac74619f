/*
 * Fetches the text of a reason, using the enumerator's number as the row of its table.
 */
#include "clients/explanations.h"

#include "shell/texts.h"
#include "state/enums.h"

namespace ossuvel {

std::string explanation(Explanation why) {
    return tr_text_phrases_error(number_of(why));
}

std::string explanation(CardExplanation why) {
    return dlc_tr_text_phrases_error(number_of(why));
}

} // namespace ossuvel
