#include "net/trainingkernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <emmintrin.h>

#include "net/kernelbody.h"

// The C library's arctangent of each lane, in the vector function ABI for SSE.
extern "C" __m128d _ZGVbN2v_atan(__m128d);

namespace {

// SSE2, which every x86-64 processor has: F uses the low half of its register.
struct PortableLanes {
    static constexpr int lanes = 2;
    using F = __m128;
    using D = __m128d;

    static F loadF(const float *source)
    {
        return _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64 *>(source));
    }
    static void storeF(float *target, F value) { _mm_storel_pi(reinterpret_cast<__m64 *>(target), value); }
    static D widen(F value) { return _mm_cvtps_pd(value); }
    static F narrow(D value) { return _mm_cvtpd_ps(value); }
    static F splatF(float value) { return _mm_set1_ps(value); }
    static D splatD(double value) { return _mm_set1_pd(value); }
    static D arctangent(D value) { return _ZGVbN2v_atan(value); }

    static constexpr int wideLanes = 4;
    using Wide = __m128;

    static Wide loadWide(const float *source) { return _mm_loadu_ps(source); }
    static void storeWide(float *target, Wide value) { _mm_storeu_ps(target, value); }
    static Wide splatWide(float value) { return _mm_set1_ps(value); }

    static constexpr int updateBlocks = 4;
    static constexpr int sumBlocks = 4;
    static constexpr int jacobianOutputs = 2;
};

} // namespace

const TrainingKernel &portableKernel()
{
    static const TrainingKernel kernel = kernelbody::makeKernel<PortableLanes>();
    return kernel;
}
