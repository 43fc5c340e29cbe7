"""The clouds' timeline, run on "clouds": "ani1" lets them drift and come back."""
from selectionmap import clouds_scene


def build():
    return clouds_scene()
