#pragma once
// What the print system (CUPS) says about a printer queue, which Qt does not
// tell: whether the queue takes jobs now, and whether the job just sent
// reached it. A queue that is paused but takes jobs holds them: that is no
// refusal. Where the print system cannot be asked, nothing is refused.

#include <string>

namespace tarvelo {

// Why the queue (a name, or "name/instance") will not take a job now, in the
// user's words; empty when it takes jobs or when the print system cannot say.
std::string Queue_Refusal(const std::string& queue);

// Why the job just handed to the print system on this thread did not reach
// the queue; empty when it did.
std::string Job_Refusal(const std::string& queue);

}  // namespace tarvelo
