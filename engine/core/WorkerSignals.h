// SPDX-License-Identifier: MIT
#pragma once

namespace rex {

// Called first on every worker thread the engine starts. A signal sent to the game (an
// interrupt, a termination) is then handled on the frame thread, whose handler ends the run
// the way the signal asks; handled on a worker, the frame thread could meanwhile finish a
// normal exit and the run would end as if nothing had been sent.
void leaveSignalsToTheFrameThread();

}  // namespace rex
